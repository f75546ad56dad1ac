# Sources of the services overview and its tools: list(APPEND SERVICES_HUB_SOURCES ...)
