# lexomant_add_test(services_maintenance_tests ...)
