# Tests of the services overview and its tools: the rebuilds, search and replace, the removal of
# assignments and the deletions, on small collections made in code, and the windows' rules.
lexomant_add_test(services_hub_tests
  SOURCES SearchTextRebuildTest.cpp SortKeyRebuildTest.cpp RebuildResultTest.cpp SearchReplaceTest.cpp EntryDeletionTest.cpp
    ServicesHubWindowTest.cpp ServicesHubDialogTest.cpp
  LIBS lexo_services lexo_database Qt6::Widgets Qt6::Test
  LABELS services)
target_include_directories(services_hub_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
