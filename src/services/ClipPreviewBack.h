#pragma once

#include "platform/runtime/Component.h"

// The back key on the clip's preview: on the preview's root, which takes the back key while it is
// on top, it throws the clip away as CLOSE does.
class ClipPreviewBack : public Component {
public:
    void OnBackKey() override;
};
