package qelvarin.slots.brastovime;

/**
 * The host calling the game: each method prints the call to the transcript and makes it through
 * {@link Slots}. The back-end and the script reach the game only through here, so every call in that
 * direction is printed.
 */
final class GameCalls {
    private final Transcript transcript;

    GameCalls(Transcript transcript) {
        this.transcript = transcript;
    }

    void startTimer(ScriptedBackEnd listener) {
        transcript.nativeCall("startTimer", listener);
        Slots.startTimer(listener);
    }

    public void setParseUserId(String userId) {
        transcript.nativeCall("setParseUserId", userId);
        Slots.setParseUserId(userId);
    }

    public void setUserSettingString(String key, String value) {
        transcript.nativeCall("setUserSettingString", key, value);
        Slots.setUserSettingString(key, value);
    }

    public void setUserSettingInteger(String key, int value) {
        transcript.nativeCall("setUserSettingInteger", key, value);
        Slots.setUserSettingInteger(key, value);
    }

    public void openGameParseId() {
        transcript.nativeCall("openGameParseId");
        Slots.openGameParseId();
    }

    public void otvetBonusTimeId(long last, long now) {
        transcript.nativeCall("otvetBonusTimeId", last, now);
        Slots.otvetBonusTimeId(last, now);
    }

    public void downloadAtlasEnded(int machineNumber, int lobbyPosition) {
        transcript.nativeCall("downloadAtlasEnded", machineNumber, lobbyPosition);
        Slots.downloadAtlasEnded(machineNumber, lobbyPosition);
    }

    public void downloadAtlasError(int lobbyPosition) {
        transcript.nativeCall("downloadAtlasError", lobbyPosition);
        Slots.downloadAtlasError(lobbyPosition);
    }

    public String numberToName(int machineNumber) {
        String name = Slots.numberToName(machineNumber);
        transcript.nativeCallReturned("numberToName", name, machineNumber);
        return name;
    }

    public void openUpdateWindow(String version) {
        transcript.nativeCall("openUpdateWindow", version);
        Slots.openUpdateWindow(version);
    }

    public void completeBuyInApp(String productId) {
        transcript.nativeCall("completeBuyInApp", productId);
        Slots.completeBuyInApp(productId);
    }

    public void completeLoadInApp(int loaded) {
        transcript.nativeCall("completeLoadInApp", loaded);
        Slots.completeLoadInApp(loaded);
    }

    public void iSopenBanner(boolean first, boolean second, boolean third) {
        transcript.nativeCall("iSopenBanner", first, second, third);
        Slots.iSopenBanner(first, second, third);
    }

    public void collectBonusEndRequest(boolean collected) {
        transcript.nativeCall("collectBonusEndRequest", collected);
        Slots.collectBonusEndRequest(collected);
    }

    public void completeOfferWall(int coins) {
        transcript.nativeCall("completeOfferWall", coins);
        Slots.completeOfferWall(coins);
    }

    public void autorizeVKcomplete() {
        transcript.nativeCall("autorizeVKcomplete");
        Slots.autorizeVKcomplete();
    }

    public void autorizeVKerror() {
        transcript.nativeCall("autorizeVKerror");
        Slots.autorizeVKerror();
    }

    public int getTESTSERVERVERSION() {
        int version = Slots.getTESTSERVERVERSION();
        transcript.nativeCallReturned("getTESTSERVERVERSION", version);
        return version;
    }
}
