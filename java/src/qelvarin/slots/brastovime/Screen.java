package qelvarin.slots.brastovime;

/**
 * What the game shows under its windows, as far as the player lines tell screens apart. A verb played on
 * {@link #ANY} screen means the same everywhere; a verb may instead have one meaning per screen.
 */
enum Screen {
    ANY("any screen"),
    LOBBY("the lobby"),
    MACHINE("a machine"),
    PAY_TABLE("the pay table");

    private final String description;

    Screen(String description) {
        this.description = description;
    }

    String description() {
        return description;
    }

    /** The screen showing now; null while the game shows neither the lobby nor a machine. */
    static Screen showing() {
        return switch ((int) SlotsRenderer.nativePlayerView()[SlotsRenderer.VIEW_SCREEN]) {
            case SlotsRenderer.SCREEN_LOBBY -> LOBBY;
            case SlotsRenderer.SCREEN_MACHINE -> MACHINE;
            case SlotsRenderer.SCREEN_PAY_TABLE -> PAY_TABLE;
            default -> null;
        };
    }
}
