#pragma once

#include "characters/movement/Node.h"

#include <array>
#include <vector>

namespace Brindlecove {

/// The cells that a search has yet to try. It hands out the one of lowest f, and of those the oldest, in constant time.
///
/// With Manhattan costs a step raises f by 0, 2 or 4 and never lowers it, so at most three values of f wait at once: a
/// ring of three queues keeps them in order without sorting.
class OpenList {
public:
    /// Leaves only `start`. It allocates when it first meets a grid of this many cells, and never again.
    void Reset(Node& start, std::size_t cellCount) {
        for (Queue& queue : queues) {
            queue.Clear();
            queue.cells.reserve(cellCount);
        }
        lowestCost = start.fCost();
        Push(start);
    }

    void Push(Node& node) { QueueOf(node.fCost()).cells.push_back(&node); }

    /// Null when no cell waits.
    Node* Pop() {
        for (std::size_t tried = 0; tried < queues.size(); ++tried, lowestCost += costStep) {
            Queue& queue = QueueOf(lowestCost);
            if (queue.next < queue.cells.size())
                return queue.cells[queue.next++];
            queue.Clear();
        }
        return nullptr;
    }

private:
    static constexpr int costStep = 2;

    struct Queue {
        void Clear() {
            cells.clear();
            next = 0;
        }

        std::vector<Node*> cells;
        std::size_t next = 0;
    };

    Queue& QueueOf(int cost) { return queues[static_cast<std::size_t>(cost / costStep) % queues.size()]; }

    std::array<Queue, 3> queues;
    int lowestCost = 0;
};

}
