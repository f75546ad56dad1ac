#pragma once

// Positions of the interface texts the trainer shows.
namespace lexo::trainer {

namespace TrainerLabel {
inline constexpr int Program = 1;
inline constexpr int AllAttributes = 34;
inline constexpr int AllSubjects = 35;
inline constexpr int FilterHint = 44;
inline constexpr int Close = 54;
inline constexpr int Help = 273;
inline constexpr int TrainingTab = 311;
inline constexpr int QuestionCount = 312;
inline constexpr int ChoiceCount = 313;
inline constexpr int RoundRunning = 314;
inline constexpr int Start = 315;
inline constexpr int Next = 316;
inline constexpr int RightOf = 317;
inline constexpr int Questions = 318;
inline constexpr int TooFewQuestions = 319;
inline constexpr int DigitsOnly = 320;
inline constexpr int AtLeastTwo = 321;
inline constexpr int WrongAnswersWere = 322;
inline constexpr int RetrainQuestion = 323;
inline constexpr int Reverse = 324;
inline constexpr int ReportsTab = 688;
inline constexpr int Intro = 689;
inline constexpr int IntroLine1 = 690; // 690 to 693, joined by blanks
inline constexpr int DeleteHistory = 694;
inline constexpr int SetAll = 699;
inline constexpr int SetNotMastered = 698;
inline constexpr int SetWrong = 700;
inline constexpr int SetNeverTrained = 706;
inline constexpr int ExampleMode = 737;
} // namespace TrainerLabel

namespace TrainerDialog {
inline constexpr int DeleteHistoryQuestion = 178;
inline constexpr int FewerQuestions = 341;
} // namespace TrainerDialog

inline constexpr const char* kTrainerWindowName = "frmWordTrainer";
inline constexpr const char* kTrainerHelpTopic = "html\\lexo9f7b.htm";

} // namespace lexo::trainer
