# lexomant_add_test(services_hub_tests ...)
