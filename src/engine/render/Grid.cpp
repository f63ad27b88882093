/*
 * Describes the grid's one field, the size of its cells.
 */
#include "engine/render/Grid.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void Grid::Describe(Fields& fields) {
    fields("cellSize", cellSize);
}

}
