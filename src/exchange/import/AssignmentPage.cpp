#include "AssignmentPage.h"
#include "exchange/common/ImportTexts.h"

#include "jet/Database.h"
#include "shell/AssignmentChooser.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace lexo::exchange {

namespace {

const shell::ChooserSetup kAttributeSetup{"DBList9",
                                          "List1",
                                          "SSCommand1",
                                          "SSCommand2",
                                          LabelTxt::AvailableAttributes,
                                          LabelTxt::AssignedAttributes,
                                          shell::ChooserRules::ArmedByClick};
const shell::ChooserSetup kSubjectSetup{"DBList11",
                                        "List6",
                                        "SSCommand7",
                                        "SSCommand8",
                                        LabelTxt::AvailableSubjectAreas,
                                        LabelTxt::AssignedSubjectAreas,
                                        shell::ChooserRules::ArmedByClick};

} // namespace

AssignmentPage::AssignmentPage(shell::Shared& g, ListEditorOpener openListEditor, QWidget* parent)
    : QWidget(parent), g_(g), openListEditor_(std::move(openListEditor)),
      attributes_(new shell::AssignmentChooser(g, kAttributeSetup, shell::PropertyKind::Attributes, this)),
      subjects_(new shell::AssignmentChooser(g, kSubjectSetup, shell::PropertyKind::SubjectAreas, this)) {
    auto* layout = new QVBoxLayout(this);
    for (const auto& [chooser, name, tip] :
         {std::tuple{attributes_, "SSCommand10_2", LabelTxt::NewAttribute},
          std::tuple{subjects_, "SSCommand10_3", LabelTxt::NewSubjectArea}}) {
        auto* newEntry = new QPushButton(QStringLiteral("+"), chooser);
        newEntry->setObjectName(QString::fromLatin1(name));
        newEntry->setToolTip(g.gLabelTxt[tip]);
        chooser->putBesidePicks(newEntry);
        connect(newEntry, &QPushButton::clicked, this,
                [this, kind = chooser->kind()] { newListEntry(kind); });
        layout->addWidget(chooser);
    }
    refill();
}

shell::ChosenAssignments AssignmentPage::chosen() const {
    return shell::chosenAssignments(attributes_->chosen(), subjects_->chosen());
}

void AssignmentPage::refill() {
    try {
        for (shell::AssignmentChooser* side : {attributes_, subjects_}) {
            side->refill({});
            if (g_.gDB)
                side->refill(shell::readPickList(*g_.gDB, side->kind()));
        }
    } catch (const std::exception& e) {
        shell::LogError(e, window()->objectName());
    }
}

void AssignmentPage::newListEntry(shell::PropertyKind list) {
    g_.gFrmNewKategMode = list == shell::PropertyKind::Attributes;
    if (openListEditor_)
        openListEditor_();
    refill();
}

} // namespace lexo::exchange
