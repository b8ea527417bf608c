/*
 * Widens controls whose texts need more room and carries each change outwards. The template's
 * rectangles in items stay untouched and serve as the reference for rows, gaps and margins, while
 * the copies in layout.rects change. Each grown item is settled: neighbours to its right move or
 * narrow, its group box widens, and both are settled in turn. The dialog's width is worked out
 * last, from the outermost items.
 */
#include "controls/MakeRoomForTexts.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

// The edge is one past the last pixel, unlike QRect::right(): x 10 and width 20 give 30, not 29.
int RightOf(const QRect& rect) {
    return rect.x() + rect.width();
}

bool RowsOverlap(const QRect& a, const QRect& b) {
    // Strict comparisons keep rows that merely touch apart: heights of 10 at y 0 and y 10 do not
    // overlap.
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

bool Frames(const QRect& frame, const QRect& inner) {
    return frame.x() <= inner.x() && frame.y() <= inner.y() && RightOf(inner) <= RightOf(frame) &&
           inner.y() + inner.height() <= frame.y() + frame.height();
}

} // namespace

RoomLayout MakeRoomForTexts(const std::vector<RoomItem>& items, int clientWidth, int margin) {
    const std::size_t count = items.size();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The smallest group box around each item, if any.
    std::vector<std::size_t> frameOf(count, kNone);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t f = 0; f < count; ++f) {
            if (f == i || items[f].kind != RoomItem::Kind::Frame ||
                !Frames(items[f].rect, items[i].rect)) {
                continue;
            }
            // The smallest area picks the innermost of nested boxes; on equal areas the first one
            // found stays.
            if (frameOf[i] == kNone ||
                items[f].rect.width() * items[f].rect.height() <
                    items[frameOf[i]].rect.width() * items[frameOf[i]].rect.height()) {
                frameOf[i] = f;
            }
        }
    }
    const auto framedBy = [&](std::size_t inner, std::size_t frame) {
        for (std::size_t at = frameOf[inner]; at != kNone; at = frameOf[at]) {
            if (at == frame) {
                return true;
            }
        }
        return false;
    };
    // How close to its group box's edge a grown control may come: the margin, or the template's
    // own where that is smaller.
    const auto frameMargin = [&](std::size_t frame) {
        int right = items[frame].rect.x();
        for (std::size_t i = 0; i < count; ++i) {
            if (frameOf[i] == frame) {
                right = std::max(right, RightOf(items[i].rect));
            }
        }
        // Measured on the template: a box ending at 200 whose rightmost item ends at 195 gives 5
        // when margin is 8.
        return std::clamp(RightOf(items[frame].rect) - right, 0, margin);
    };

    RoomLayout layout;
    layout.rects.reserve(count);
    for (const RoomItem& item : items) {
        layout.rects.push_back(item.rect);
    }
    std::vector<QRect>& rects = layout.rects;

    const auto shift = [&](std::size_t moved, int delta) {
        // A moved group box takes everything inside it along, nested boxes included.
        rects[moved].translate(delta, 0);
        for (std::size_t i = 0; i < count; ++i) {
            if (framedBy(i, moved)) {
                rects[i].translate(delta, 0);
            }
        }
    };
    // The right edge of item i has moved: what stands beside it on its row keeps its distance,
    // and its group box keeps it inside.
    std::function<void(std::size_t)> settle = [&](std::size_t grown) {
        const QRect& before = items[grown].rect;
        for (std::size_t j = 0; j < count; ++j) {
            const QRect& neighbour = items[j].rect;
            // Only items in the same group box, on the same row and starting at or beyond the old
            // right edge are affected.
            if (j == grown || frameOf[j] != frameOf[grown] || !RowsOverlap(before, neighbour) ||
                neighbour.x() < RightOf(before)) {
                continue;
            }
            const int gap = neighbour.x() - RightOf(before);
            // With a template edge at 60 and a neighbour at 70 the gap is 10; growth to 75 gives
            // 75 + 10 - 70 = 15. Zero or less means the neighbour has already moved far enough.
            const int delta = RightOf(rects[grown]) + gap - rects[j].x();
            if (delta <= 0) {
                continue;
            }
            // A box 100 wide in the template gives up 40 and keeps 60, but a further 20 would
            // leave 40, under half, so it moves instead. Narrowing leaves the right edge in place,
            // so nothing further needs settling.
            if (items[j].kind == RoomItem::Kind::Narrowable &&
                rects[j].width() - delta >= neighbour.width() / 2) {
                rects[j].setLeft(rects[j].left() + delta);
            } else {
                shift(j, delta);
                settle(j);
            }
        }
        if (const std::size_t frame = frameOf[grown]; frame != kNone) {
            const int wanted = RightOf(rects[grown]) + frameMargin(frame);
            if (wanted > RightOf(rects[frame])) {
                rects[frame].setWidth(wanted - rects[frame].x());
                settle(frame);
            }
        }
    };

    for (std::size_t i = 0; i < count; ++i) {
        // The current width counts, since settling an earlier item may have narrowed this one.
        if (items[i].need > rects[i].width()) {
            rects[i].setWidth(items[i].need);
            settle(i);
        }
    }

    int templateRight = 0;
    int right = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (frameOf[i] == kNone) {
            templateRight = std::max(templateRight, RightOf(items[i].rect));
            right = std::max(right, RightOf(rects[i]));
        }
    }
    // With clientWidth 300, templateRight 294 and margin 10, the margin kept is 6; if the items
    // now reach 320, the client width becomes 326.
    const int clientMargin = std::clamp(clientWidth - templateRight, 0, margin);
    layout.clientWidth = std::max(clientWidth, right + clientMargin);
    return layout;
}
