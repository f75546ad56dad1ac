# Sources of the list editor, cross-references, doubles and automatic assignment:
# list(APPEND SERVICES_MAINTENANCE_SOURCES ...)
