#pragma once
// Serialised settings of the shared-asset components are private: scene data fills them through
// reflection. Tests that build components in code reach them through this one declared friend.

namespace Brenvale::SharedAssets {

struct TestAccess;

}  // namespace Brenvale::SharedAssets
