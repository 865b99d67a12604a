/*
 * Builds the chat lobby: a scrolling list of rooms, a hint for when there are none, and two
 * dialogs that ask for a room's name. BuildChatLobby frames the panel, gives UIChatting the recipe
 * for a room button, and stores the widgets in it. AskForName builds both dialogs, which differ in
 * their texts and in the method of UIChatting that they confirm with.
 */
#include "content/scenes/meta/social/Social.h"
#include "content/scenes/shared/PanelFrame.h"
#include "foundation/services/InternetCheck.h"
#include "foundation/ui/PanelButtons.h"
#include "meta/social/UIChatting.h"

namespace content::metascene {
namespace {

using meta::UIChatting;

constexpr int kLongestRoomName = 20;

// Turns a bare object into a room button. It is handed over as part of roomPrefab and not called
// here, so it may rely on nothing but the object it is given. The name stays blank and is reached
// through ChatItem.
void FurnishRoomButton(Object& row) {
    Rect::On(row, Sized(780, 140));
    row.Add<Image>().sprite = CardFace(Tone::Blue);
    row.Add<Button>();
    AddClickSounds(row);
    AddIcon(row, Left(84, 6, 92, 92), Emoji("🛋️"));
    AddIcon(row, Right(-66, 6, 72, 72), icons::Chevron());
    row.Add<meta::ChatItem>().text =
        AddText(row, "Name", Left(410, 6, 510, 80), "", {.size = 48, .align = Align::Left}).Colored(kProse);
}

// Refers to widgets that the scene owns, so it can be copied or dropped freely.
struct Dialog {
    Object& container;
    TextInput& field;
};

/// Asks for a room's name, and hands over to `confirm`.
Dialog AskForName(UIChatting& chat, Button& opener, std::string name, std::string_view title, std::string_view question,
                  void (UIChatting::*confirm)()) {
    const Popup popup = AddDialog(*chat.backGround, std::move(name), title, {860, 640});
    AddNote(popup.body, Top(0, -50, 740, 70), question, 42);
    TextInput& field = AddField(popup.body, "Field", Top(0, -180, 720, 116), "Room name", kLongestRoomName);
    Calls(AddButton(popup.body, "Confirm", Bottom(0, 90), "👍 OK"), chat, confirm);
    // Submitting the field does the same as pressing OK. The text passed in is ignored, as the
    // panel is given the field itself. `confirm` is captured by value because it is a parameter
    // and is gone once this function returns.
    field.submitted.Connect(chat, [&chat, confirm](const std::string&) { (chat.*confirm)(); });

    Object& container = popup.container;
    opener.Self().Add<foundation::ButtonOpenUiLogin>().gameObject = container;
    // Clears what was typed last time and puts the cursor in the field on each click of the
    // opener.
    opener.clicked.Connect(chat, [&field] {
        field.Set("");
        field.Focus();
    });
    return {container, field};
}

}  // namespace

void BuildChatLobby(Object& panels, Button& opener) {
    const auto [chat, body, popup] = AddFramed<UIChatting>(panels, "Lobby", "Chat lobby", {920, 1240}, Tone::Blue);
    Opens(opener, chat);
    popup.container.Add<foundation::NeedsConnection>().panel = chat;
    // Inside what is shown, so that nothing is asked of the service before the lobby is first opened.
    popup.container.Add<meta::ConnectToSever>();

    chat.roomPrefab = {"RoomButton", FurnishRoomButton};
    // The 240 kept free at the bottom holds the two buttons and the not found line above them.
    chat.holderRoom = AddScrollList(body, "Rooms", Stretch(0, 10, 0, 240)).content;
    chat.textNotFound = AddNote(body, Bottom(0, 198, 820, 56), "", 36).Plain().Named("NotFound");
    Object& hint = AddGroup(body, "NoRooms", At(0, 90));
    AddPrize(hint, At(0, 110, 220, 220), Emoji("💬"), Color::White());
    AddNote(hint, At(0, -150, 680, 180), "No rooms yet.\nCreate one, or enter a friend's by its name.", 42);
    chat.noRooms = hint;

    // Centres 424 apart and widths of 404 leave a gap of 20 between the two buttons.
    Button& create = AddButton(body, "Create", Bottom(-212, 80, 404, 140), "<plus>Create");
    Button& enter = AddButton(body, "Enter", Bottom(212, 80, 404, 140), "🚪 Enter", Tone::Orange);
    const Dialog creating =
        AskForName(chat, create, "CreateRoom", "New room", "What shall it be called?", &UIChatting::CreateRoom);
    const Dialog entering =
        AskForName(chat, enter, "JoinRoom", "Enter a room", "Which room are you looking for?", &UIChatting::JoinRoom);
    chat.uiCreateRoom = creating.container;
    chat.ipCreateRoom = creating.field;
    chat.uiJoinRoom = entering.container;
    chat.ipJoinRoom = entering.field;
}

}  // namespace content::metascene
