# Sources of the list editor, cross-references, doubles and automatic assignment.
list(APPEND SERVICES_MAINTENANCE_SOURCES
  ListEditorStore.cpp
  AutoAssignStore.cpp
  CrossReferenceTexts.cpp
  CrossReferenceTermIndex.cpp
  CrossReferenceBuilder.cpp
  CrossReferenceFlat.cpp
  DoubleEntries.cpp
  DoubleEntryMerge.cpp
  CrossLinkQuestion.cpp
  CrossReferenceStart.cpp
  RunGuardedWindow.cpp
  CrossReferenceWindow.cpp
  DoubleEntriesWindow.cpp
  ListEditorWindow.cpp
  AutoAssignWindow.cpp
  MaintenanceCommands.cpp
)
# The cross-reference builder writes through the entry editor's cross-reference store; the
# library is defined after this file is read, so the link is added at the end of the folder.
cmake_language(DEFER CALL target_link_libraries lexo_services PUBLIC lexo_editor)
