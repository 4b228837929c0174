// Signing in with the institution's code, the advert that may follow and the offer of a new version.

#include "PlayerBench.h"

#include "frame/Installation.h"

BENCHMARK(signIn) {
    PlayerBench player;
    StandIn& server = *player.driver.standIn();
    server.setNonsense(
        "<r><item id='all'><on>true</on><starttime>2026</starttime><endtime>2027</endtime><url>" +
        server.baseAddress().toUtf8() + "/app/qiko/upload/advert/advert.jpg</url></item></r>");
    server.setFault(StandIn::Fault::Nonsense, "advert.xml");
    // A code that the server refuses asks for the right one.
    const QString code = std::exchange(Installation::current().institutionCode, "111111");
    player.run("wait 5000");
    player.opening("sign-in.open", "press ok; until SignInDlg; wait 1000");
    player.run("type " + code);
    // A fresh home then asks for the course, and the advert comes with the main menu.
    player.run(PlayerBench::keys("ok down ok") + "; until CourseSelectDialog; wait 1000");
    player.opening("sign-in.advert", "press ok; until AdvertShowDlg; wait 1000");
}

BENCHMARK(update) {
    constexpr bool kAndroid = true;
    PlayerBench player(kAndroid);
    StandIn& server = *player.driver.standIn();
    server.setNonsense(R"({"version": "1.1.0", "info": "新增十首儿歌。\n修正了几处读音。", "url": ""})");
    server.setFault(StandIn::Fault::Nonsense, "update_demo.bin");
    player.run("wait 5000; press ok; until CourseSelectDialog; wait 1000");
    // The offer comes with the main menu.
    player.opening("update.offer", "press ok; until AppUpdateDlg; wait 1000");
}
