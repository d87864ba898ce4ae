#pragma once

#include "lobby/localization/RtlText.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// Shows a text; one in a right-to-left script is shaped and broken into lines for it, with its tags kept.
inline void SetText(const Text& label, std::string_view text) {
    if (IsRtl(text))
        label.SetArrangedText(text, GenerateRtlTextWithLineBreaks);
    else
        label.SetText(text);
}

}  // namespace moonvale
