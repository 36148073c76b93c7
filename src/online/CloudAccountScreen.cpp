/*
 * Builds the widget tree of the cloud account page and leaves pointers in a CloudAccountWidgets to
 * the nodes whose words or visibility change later. Most helpers make one card, and their Bind
 * calls fill in the pointers as the tree is made; CloudAccountScreen then puts the cards in one
 * list. No click is handled here: CloudServiceAccountPanel hooks its handlers to the bound widgets
 * and decides which cards show. It uses those pointers from its constructor on, so the page has to
 * be built first.
 */
#include "kit/Kit.h"
#include "online/CloudServiceAccountPanel.h"

namespace orvak {
namespace {

// The words on a button, to change with the form.
Label* CaptionOf(Node& node) {
    // Searches depth first, the node itself before its children, and gives the first label met. A
    // label placed in a button ahead of its caption would be taken for the caption. A tree with no
    // label gives null.
    if (auto* label = dynamic_cast<Label*>(&node)) return label;
    for (const auto& child : node.Children())
        if (Label* label = CaptionOf(*child)) return label;
    return nullptr;
}

// Returns the whole box, while `field` receives the text field inside it. A caller that hides the
// result hides the box too, which is why ShowForm shows the second password through its field's
// Parent().
View Field(std::string name, std::string_view placeholder, bool secret, std::size_t longest, TextField*& field) {
    return TextBox(std::move(name), {.Placeholder = std::string(placeholder), .MaxLength = longest, .Secret = secret},
                   field);
}

// Signed in: who as, by name and e-mail, and the way out.
View Account(CloudAccountWidgets& widgets) {
    return Card({Row({Badge({theme::Good, "cloud_done"}),
                      Column({Small("SIGNED IN AS"), Strong().Named("name").Plain().Bind(widgets.AccountName),
                              Quiet().Named("id").Plain().Wrapping().Bind(widgets.AccountId)})
                          .Grow()})
                     .Gap(theme::Margin),
                 TextButton("sign-out", "Sign out", "logout").Bind(widgets.SignOut)})
        .Gap(theme::Gap)
        .Named("signed-in")
        .Hidden()
        .Bind(widgets.LoggedInSuccessfullyOverlay);
}

// The form and its busy cover share one Stack, so the cover can come and go during a request
// without moving the fields beneath it.
View EmailForm(CloudAccountWidgets& widgets) {
    using Sizes = CloudServiceAccountPanel;
    const View busy = PriceCover({Icon("sync", theme::Accent, theme::SmallIcon).Playing(theme::Pulse),
                                  Note("Talking to the server…")})
                          .Named("busy")
                          .Hidden();
    const View submit = ActionButton("submit", "SIGN IN").Bind(widgets.Submit);
    const View switchForm = TextButton("switch", "New here? Make an account").Bind(widgets.SwitchForm);
    // ShowForm rewrites both captions, as from "SIGN IN" to "CREATE ACCOUNT", so the labels inside
    // the finished buttons are kept as well as the buttons.
    widgets.SubmitText = CaptionOf(submit.As());
    widgets.SwitchFormText = CaptionOf(switchForm.As());
    const View form =
        Column({
                   Heading("Sign in").Named("title").Bind(widgets.FormTitle),
                   Field("email", "E-mail address", false, Sizes::LongestEmail, widgets.Email),
                   Field("password", "Password", true, Sizes::LongestPassword, widgets.Password),
                   Field("again", "The password again", true, Sizes::LongestPassword, widgets.PasswordAgain).Hidden(),
                   // Its room is kept, so that the buttons stay under the finger that tapped them.
                   Column({Note()
                               .Named("error")
                               .Plain()
                               .Wrapping()
                               .Ink(theme::Danger)
                               .TextAlign(Align::Center)
                               .Bind(widgets.FormError)})
                       .Justify(Align::Center)
                       .Height(theme::Touch),
                   submit,
                   switchForm,
               })
            .Gap(theme::Gap);
    // The bound card holds the cover too: hiding EmailForm on a phone with a games service takes
    // both away.
    return Card({Stack({form, busy.Bind(widgets.AuthenticatingLoadingBox)})}).Named("form").Bind(widgets.EmailForm);
}

// A phone signs in through its games service.
View GamesServiceSignIn(CloudAccountWidgets& widgets) {
    return Card({Paragraph("Sign in with your games service to keep your game in the cloud."),
                 ActionButton("games-sign-in", "SIGN IN").Bind(widgets.GamesSignIn)})
        .Gap(theme::Gap)
        .Named("games")
        .Hidden()
        .Bind(widgets.GamesForm);
}

// The paragraph has no words of its own: CheckLogInOverlay fills it with the reason that Auth
// gives for having no client.
View NoServer(CloudAccountWidgets& widgets) {
    return Card({Row({Badge({theme::QuietText, "cloud_off"}),
                      Paragraph().Named("why").Plain().Wrapping().Grow().Bind(widgets.NoServer)})
                     .Gap(theme::Margin)})
        .Named("no-server")
        .Hidden()
        .Bind(widgets.NoServerCard);
}

View CloudCopy(CloudAccountWidgets& widgets) {
    const View buttons = Row({ActionButton("cloud-save", "SAVE").Grow().Bind(widgets.CloudSaveButton),
                              ActionButton("cloud-load", "LOAD", theme::Notice).Grow().Bind(widgets.CloudLoadButton)})
                             .Gap(theme::Gap);
    // Unlike the busy cover, this one starts in view, so SAVE and LOAD are covered until
    // CheckLogInOverlay finds a session.
    const View cover = PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon),
                                   Note().Named("reason").Plain().Wrapping().Bind(widgets.CloudSaveLoadReason)})
                           .Named("cover")
                           .Bind(widgets.CloudSaveLoadOverlay);
    // The failure note has fixed words and is only shown or hidden, while the next-save line is
    // rewritten with each state of auto-cloud.
    return Card({Row({Badge({theme::Accent, "cloud_sync"}),
                      TitleAndNote("Cloud save", "One copy of your game, kept on the server.").Grow()})
                     .Gap(theme::Margin),
                 Stack({buttons, cover}),
                 SwitchRow("auto-cloud", "Auto-cloud", "Saves to the cloud every five minutes.")
                     .Bind(widgets.AutoCloudButton),
                 Quiet().Named("next-save").Plain().Wrapping().TextAlign(Align::Center).Bind(widgets.NextSaveInText),
                 Note("UNABLE TO SAVE. The cloud keeps the copy it had.")
                     .Named("save-failed")
                     .Ink(theme::Danger)
                     .TextAlign(Align::Center)
                     .Hidden()
                     .Bind(widgets.SaveFailed)})
        .Gap(theme::Gap)
        .Named("cloud");
}

}  // namespace

View CloudAccountScreen(CloudAccountWidgets& widgets) {
    // Both ways to sign in sit in one bound column. The panel hides the column once there is a
    // session, and apart from that picks one of the two cards by whether the platform has a games
    // service.
    const View body = List({Account(widgets), NoServer(widgets),
                            Column({EmailForm(widgets), GamesServiceSignIn(widgets)}).Bind(widgets.SignInButton),
                            CloudCopy(widgets)});
    return FullMenu("cloud-account", {.Title = "CLOUD ACCOUNT", .Body = {body.Grow()}},
                    widgets.CloudAccountServicePanel);
}

}  // namespace orvak
