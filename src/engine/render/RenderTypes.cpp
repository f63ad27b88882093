#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCaster2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"

namespace Brindlecove::Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Grid, Light2D, Material, ParticleSystem, SortingGroup, SpriteRenderer, Tilemap>();
    // The riddle book's pins draw their lines with one, and the maze's tilemap caster makes its casters.
    types.AddMadeByCode<LineRenderer, ShadowCaster2D>();
    types.AddFileType<Sprite>(".svg");
    types.AddFileType<TiledMap>(".tmj");
    types.AddFileType<Tileset>(".tsj");
}

}
