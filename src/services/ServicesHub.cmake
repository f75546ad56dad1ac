# Sources of the services overview and its tools: the two rebuilds, search and replace, the
# removal of assignments and the two deletions of entries.
list(APPEND SERVICES_HUB_SOURCES
  AssignmentRemoval.cpp
  AssignmentRemovalWindow.cpp
  EntryDeletionByDateWindow.cpp
  EntryDeletionWindow.cpp
  RebuildCommands.cpp
  RebuildProgressWindow.cpp
  SearchReplace.cpp
  SearchReplaceWindow.cpp
  SearchTextRebuild.cpp
  ServicesHub.cpp
  ServicesHubSession.cpp
  ServicesHubWindow.cpp
  ServicesWindowSupport.cpp
  SortKeyRebuild.cpp
)
