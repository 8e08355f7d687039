#pragma once

namespace txt {
#define TEXT_ID(name, id) inline constexpr int name = id;
#include "model/text_ids.def"
#undef TEXT_ID
} // namespace txt
