#include "cli/BatchPipeline.h"

#include "cli/StreamIo.h"
#include "cli/UsableCores.h"
#include "engine/Calculation.h"

#include <cstring>
#include <new>
#include <string_view>

namespace {

// About half a millisecond of work: small enough to spread a block over many cores, large
// enough that handing it over costs nothing in comparison.
constexpr std::size_t kChunkBytes = 32 * 1024;
constexpr std::size_t kMostBytesInFlight = 4 * 1024 * 1024;

// One core: the main thread evaluates, and a worker would only take turns with it.
unsigned WorkerCount() {
    const unsigned cores = UsableCores();
    return cores > 1 ? cores : 0;
}

// A line without the CR of its CR LF end.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

BatchPipeline::BatchPipeline(EvalSettings settings, OutputBuffer& output)
    : m_settings(settings), m_output(output), m_pool(WorkerCount()) {}

bool BatchPipeline::Run() {
    // Once the output has failed, evaluating more would only be thrown away.
    while (!m_output.Failed()) {
        if (!InputReady()) {
            // Someone may be feeding the input line by line: answer what came so far first.
            WriteAll();
            m_output.Flush();
        }
        std::shared_ptr<InputBlock> block = TakeBlock();
        if (!m_reader.Next(*block)) {
            break;
        }
        // The chunks hold the block from here, so that the last one done gives it back.
        Dispatch(std::move(block));
        WriteDone(false);
        while (m_bytesInFlight > kMostBytesInFlight) {
            WriteDone(true);
        }
    }
    WriteAll();
    return m_allEvaluated;
}

std::shared_ptr<InputBlock> BatchPipeline::TakeBlock() {
    if (m_spareBlocks.empty()) {
        return std::make_shared<InputBlock>();
    }
    std::shared_ptr<InputBlock> block = std::move(m_spareBlocks.back());
    m_spareBlocks.pop_back();
    return block;
}

std::unique_ptr<BatchPipeline::Chunk> BatchPipeline::TakeChunk() {
    if (m_spareChunks.empty()) {
        return std::make_unique<Chunk>();
    }
    std::unique_ptr<Chunk> chunk = std::move(m_spareChunks.back());
    m_spareChunks.pop_back();
    return chunk;
}

void BatchPipeline::Dispatch(std::shared_ptr<InputBlock> block) {
    const char* const end = block->data.get() + block->size;
    for (const char* begin = block->data.get(); begin != end;) {
        const char* chunkEnd = end;
        if (static_cast<std::size_t>(end - begin) > kChunkBytes) {
            const void* const feed = std::memchr(
                begin + kChunkBytes, '\n', static_cast<std::size_t>(end - begin) - kChunkBytes);
            chunkEnd = feed != nullptr ? static_cast<const char*>(feed) + 1 : end;
        }
        std::unique_ptr<Chunk> chunk = TakeChunk();
        chunk->block = block;
        chunk->begin = begin;
        chunk->end = chunkEnd;
        Chunk* const work = chunk.get();
        m_inFlight.push_back(std::move(chunk));
        m_bytesInFlight += static_cast<std::size_t>(chunkEnd - begin);
        m_pool.Submit([this, work] { Evaluate(*work); });
        begin = chunkEnd;
    }
}

void BatchPipeline::Evaluate(Chunk& chunk) {
    try {
        std::string_view rest(chunk.begin, static_cast<std::size_t>(chunk.end - chunk.begin));
        chunk.out.reserve(rest.size() / 2);
        if (!m_settings.formats) {
            // Result texts alone, the common batch: the engine goes through the lines itself.
            chunk.allEvaluated = AppendCalculationLines(rest, m_settings.bits32, chunk.out);
        } else {
            while (!rest.empty()) {
                const std::size_t feed = rest.find('\n');
                const std::string_view line = WithoutCarriageReturn(rest.substr(0, feed));
                rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
                chunk.allEvaluated =
                    AppendResultLines(line, m_settings, chunk.out) && chunk.allEvaluated;
            }
        }
    } catch (const std::bad_alloc&) {
        chunk.outOfMemory = true; // nothing may leave a task
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        chunk.done = true;
    }
    m_chunkDone.notify_all();
}

void BatchPipeline::WriteDone(bool wait) {
    while (!m_inFlight.empty()) {
        Chunk& chunk = *m_inFlight.front();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (wait) {
                m_chunkDone.wait(lock, [&] { return chunk.done; });
            } else if (!chunk.done) {
                return;
            }
        }
        wait = false;
        if (chunk.outOfMemory) {
            throw std::bad_alloc();
        }
        m_allEvaluated = m_allEvaluated && chunk.allEvaluated;
        m_output.Add(chunk.out);
        m_bytesInFlight -= static_cast<std::size_t>(chunk.end - chunk.begin);
        std::shared_ptr<InputBlock> block = std::move(chunk.block);
        // The chunk and its output's room are kept for the next, so that a long input does
        // not take and give back memory (and fault it in again) for every chunk.
        chunk.out.clear();
        chunk.allEvaluated = true;
        chunk.done = false;
        m_spareChunks.push_back(std::move(m_inFlight.front()));
        m_inFlight.pop_front();
        if (block.use_count() == 1) {
            m_spareBlocks.push_back(std::move(block));
        }
    }
}

void BatchPipeline::WriteAll() {
    while (!m_inFlight.empty()) {
        WriteDone(true);
    }
}
