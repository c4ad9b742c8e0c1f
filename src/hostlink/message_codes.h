#pragma once
// The host link's message codes.

#include <cstddef>
#include <cstdint>

namespace stavik {

inline constexpr std::uint32_t kMsgQuit = 4096;
inline constexpr std::uint32_t kMsgReply = 4097;
inline constexpr std::uint32_t kMsgRegister = 4098;
inline constexpr std::uint32_t kMsgUnregister = 4099;
inline constexpr std::uint32_t kMsgFindClient = 4100;
inline constexpr std::uint32_t kMsgParameters = 4101;
inline constexpr std::uint32_t kMsgExecute = 4102;
inline constexpr std::uint32_t kMsgGetDocument = 4103;
inline constexpr std::uint32_t kMsgMapName = 4104;
inline constexpr std::uint32_t kMsgFindPath = 4105;
inline constexpr std::uint32_t kMsgGetValue = 4106;

// 4100's kinds of lookup.
inline constexpr std::uint8_t kFindByWindow = 1;
inline constexpr std::uint8_t kFindByTitle = 2;

// A document is delivered when it is shorter than this.
inline constexpr std::size_t kDocumentLimit = 102401;

}  // namespace stavik
