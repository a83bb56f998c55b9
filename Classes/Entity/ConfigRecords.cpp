#include "Entity/ConfigRecords.h"

#include "Entity/JsonFields.h"
#include "Entity/MessageList.h"
#include "frame/GTools.h"
#include "frame/QuillUtils.h"

using config::intField;
using config::intListField;
using config::textField;

Decoration Decoration::from(const rapidjson::Value& e) {
    Decoration d;
    d.id = intField(e, "ID");
    d.key = textField(e, "Key");
    d.nameId = intField(e, "NameID");
    d.isLock = intField(e, "IsLock");
    d.type = intField(e, "Type");
    d.setPics(textField(e, "Path"), textField(e, "Pics"));
    d.coin = intField(e, "Coin");
    d.output = intField(e, "OutPut");
    return d;
}

// Replaces the earlier list instead of adding to it. Folder and name are joined with nothing
// between them, so the folder brings its own slash: "ui/" with "a,b" gives "ui/a.png" and
// "ui/b.png".
void Decoration::setPics(const std::string& folder, const std::string& names) {
    path = folder;
    pics.clear();
    for (const std::string& name : quill::QuillUtils::SplitString(names, ",")) {
        pics.push_back(folder + name + ".png");
    }
}

// Looks the message up on each call, so the name follows the language in force at that moment. An
// unknown nameId, or one above MessageList::kHighestId, gives an empty string.
std::string Decoration::getName() const {
    const Message* message = MessageList::getInstance()->getMessageByID(nameId);
    return message ? message->getMessageText() : std::string();
}

Snacks Snacks::from(const rapidjson::Value& e) {
    return {intField(e, "ID"), textField(e, "Key"), textField(e, "Icon")};
}

Pot Pot::from(const rapidjson::Value& e) {
    Pot p;
    p.id = intField(e, "ID");
    // Only the dot's name is known here; the ItemList constructor fills in position from it.
    p.dot = textField(e, "Dot");
    p.zorder = intField(e, "Zorder");
    return p;
}

DeskPath DeskPath::from(const rapidjson::Value& e) {
    DeskPath d;
    d.id = intField(e, "ID");
    d.deskTag = intField(e, "DeskTag");
    d.pots = intListField(e, "Pots");
    d.actions = intListField(e, "Actions");
    d.scaleXs = intListField(e, "ScaleXs");
    // Taken over unscaled: a Delay of 15 stays 15.0 here, while Path::from makes 1.5 of the same
    // number.
    d.delay = static_cast<float>(intField(e, "Delay"));
    // A missing field reads as 0 and so means false, as does a negative number.
    d.isBack = intField(e, "IsBack") > 0;
    return d;
}

DailyTask DailyTask::from(const rapidjson::Value& e) {
    DailyTask t;
    t.id = intField(e, "ID");
    t.name = textField(e, "Name");
    t.isControl = intField(e, "IsControl") > 0;
    t.customCount = intField(e, "CustomCount");
    t.prepareTask = intListField(e, "PrepareTask");
    return t;
}

LoginRewardItem LoginRewardItem::from(const rapidjson::Value& e) {
    LoginRewardItem r;
    r.id = intField(e, "ID");
    r.key = textField(e, "Key");
    r.bonusType = intField(e, "BonusType");
    r.bonusId = intField(e, "BonusId");
    r.count = intField(e, "Count");
    r.icon = textField(e, "Icon");
    r.textEn = textField(e, "Text");
    r.textCn = textField(e, "Text_CN");
    return r;
}

const std::string& LoginRewardItem::getText() const {
    return GTools::isChineseLanguage() ? textCn : textEn;
}

AdItem AdItem::from(const rapidjson::Value& e) {
    return {intField(e, "ID"), intField(e, "Type"), textField(e, "Name"), textField(e, "PosID")};
}

AnalyticsEvent AnalyticsEvent::from(const rapidjson::Value& e) {
    AnalyticsEvent a;
    a.id = intField(e, "ID");
    a.desc = textField(e, "Desc");
    a.recordType = intField(e, "RecordType");
    a.eventKey = textField(e, "EventKey");
    a.token = textField(e, "Token");
    // A Price of 199 becomes 1.99; dividing as float keeps the cents that an integer division
    // would drop.
    a.price = static_cast<float>(intField(e, "Price")) / 100.0f;
    return a;
}

Role Role::from(const rapidjson::Value& e) {
    Role r;
    r.id = intField(e, "ID");
    r.name = textField(e, "Name");
    r.json = textField(e, "Json");
    r.atlas = textField(e, "Atals");  // the tables spell it so
    r.size = quill::QuillUtils::toCCSize(textField(e, "Size"));
    r.defaultActionId = intField(e, "DefaultActionID");
    r.clothPos = quill::QuillUtils::toPoint(textField(e, "ClothPos"));
    r.sounds = intListField(e, "Sound");
    return r;
}

RoleAction RoleAction::from(const rapidjson::Value& e) {
    // The braces fill RoleAction by position, so this order has to match the order of its members.
    return {intField(e, "ID"), textField(e, "Name"), textField(e, "ActionName"),
            intField(e, "ActionID")};
}

Path Path::from(const rapidjson::Value& e) {
    Path p;
    p.pathId = intField(e, "PathID");
    p.index = intField(e, "Index");
    p.action = intField(e, "Action");
    // The coordinates are not in the table; the PathList constructor looks this name up and sets
    // position.
    p.dot = textField(e, "Dot");
    p.zorder = intField(e, "Zorder");
    p.scaleX = intField(e, "ScaleX");
    // intField cuts fractions before the division, so 15 gives 1.5 but 7.5 gives 0.7.
    p.delay = static_cast<float>(intField(e, "Delay")) / 10.0f;
    p.isBack = intField(e, "IsBack");
    return p;
}

Ani Ani::from(const rapidjson::Value& e) {
    // filePath, fileName and aniName are all strings filled by position, so reordering them in the
    // struct would still compile and mix them up.
    return {intField(e, "ID"), textField(e, "FilePath"), textField(e, "FileName"),
            textField(e, "AniName")};
}

Sound Sound::from(const rapidjson::Value& e) {
    Sound s;
    s.soundId = intField(e, "SoundID");
    s.soundKey = textField(e, "SoundKey");
    s.soundName = textField(e, "SoundName");
    s.sceneId = intField(e, "SceneID");
    s.isLoop = intField(e, "IsLoop");
    s.isMusic = intField(e, "IsMusic") > 0;
    s.iosFile = textField(e, "IosFile");
    s.androidFile = textField(e, "AndroidFile");
    s.musicFile = textField(e, "MusicFile");
    return s;
}

// The parts are joined without a separator, so androidFile "snd/" and musicFile "bell" give
// "snd/bell.ogg".
std::string Sound::soundFile() const {
    if (musicFile == "null") return {};
    return androidFile + musicFile + ".ogg";
}
