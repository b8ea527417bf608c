#pragma once

#include "cli/BlockReader.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultLines.h"
#include "cli/WorkerPool.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Evaluates the lines of standard input on every core the process may use. The main thread
// reads the next block while the workers evaluate the blocks before it, in chunks of lines
// that they read where the lines lie in the block; the output of each chunk is written in the
// order of the input.
class BatchPipeline {
public:
    BatchPipeline(EvalSettings settings, OutputBuffer& output);

    // Reads standard input to its end, or until a write of the output fails. True when every
    // line evaluated. Throws std::bad_alloc when memory ran out for the output of a chunk.
    bool Run();
    // The code of the read error that ended the input, 0 when it ended normally.
    int ReadError() const { return m_reader.ReadError(); }

private:
    struct Chunk {
        std::shared_ptr<InputBlock> block; // keeps the lines alive
        const char* begin = nullptr;       // whole lines; only the last of the input may
        const char* end = nullptr;         // lack its line feed
        std::string out;
        bool allEvaluated = true;
        bool outOfMemory = false;
        bool done = false; // guarded by m_mutex
    };

    std::shared_ptr<InputBlock> TakeBlock();
    std::unique_ptr<Chunk> TakeChunk();
    void Dispatch(std::shared_ptr<InputBlock> block);
    void Evaluate(Chunk& chunk);
    // Writes the chunks at the front that are done; with `wait`, waits for the first one.
    void WriteDone(bool wait);
    void WriteAll();

    EvalSettings m_settings;
    OutputBuffer& m_output;
    BlockReader m_reader;
    std::vector<std::shared_ptr<InputBlock>> m_spareBlocks;
    std::deque<std::unique_ptr<Chunk>> m_inFlight;
    std::vector<std::unique_ptr<Chunk>> m_spareChunks;
    std::size_t m_bytesInFlight = 0;
    bool m_allEvaluated = true;
    std::mutex m_mutex;
    std::condition_variable m_chunkDone;
    WorkerPool m_pool; // last, so that its threads end before the chunks they work on go
};
