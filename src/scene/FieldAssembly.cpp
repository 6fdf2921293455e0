#include "scene/FieldAssembly.h"

#include "platform/runtime/Scene.h"

void AssembleField(Scene&, const SceneOptions&) {}
