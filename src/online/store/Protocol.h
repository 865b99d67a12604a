#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What the game and the store agree on. docs/online.md describes each call.
namespace online::protocol {

constexpr std::string_view kPing = "ping";
constexpr std::string_view kGetFlags = "flags/get";
constexpr std::string_view kGetBoard = "board/get";
constexpr std::string_view kPutEntry = "board/put";
constexpr std::string_view kListRooms = "rooms/list";
constexpr std::string_view kCreateRoom = "rooms/create";
constexpr std::string_view kJoinRoom = "rooms/join";
constexpr std::string_view kGetDocument = "documents/get";
constexpr std::string_view kPutDocument = "documents/put";

/// Over HTTP a call is a POST to this path followed by its name.
constexpr std::string_view kPathPrefix = "/v1/";
/// What `ping` answers, so that some other web server doesn't pass for ours.
constexpr std::string_view kServiceName = "bellhop";
constexpr std::string_view kUseAds = "use_ads";

constexpr std::size_t kMaxRequestBytes = 32 * 1024;
constexpr std::size_t kMaxAnswerBytes = 256 * 1024;
constexpr std::size_t kMaxNameLetters = 32;
constexpr int kMaxRows = 100;
constexpr int kMaxFlags = 64;
constexpr int kMaxRooms = 1000;
constexpr int kMaxRoomsPerDevice = 20;
constexpr int kMaxDocumentsPerDevice = 4;

/// A call and its arguments, a JSON object.
struct Request {
    std::string_view call;
    std::string body = "{}";
};

/// An HTTP status and a JSON object, which for any status but 200 is `{"error": reason}`.
struct Answer {
    int status = 0;
    std::string body;
};

/// `text` as a name that the store accepts: valid UTF-8 without control characters, cut to the longest length.
std::string FitName(std::string_view text);

}  // namespace online::protocol
