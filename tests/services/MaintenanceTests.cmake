# Tests of the list editor, cross-references, doubles and automatic assignment.
lexomant_add_test(services_maintenance_tests
  SOURCES CrossReferenceTest.cpp DoubleEntriesTest.cpp ListEditorTest.cpp MaintenanceWindowTest.cpp
    CrossReferenceIndexTest.cpp
  LIBS lexo_services lexo_editor lexo_database Qt6::Test
  LABELS services)
target_include_directories(services_maintenance_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
