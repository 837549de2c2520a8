set(VELK_ENVIRONMENT "PROD" CACHE STRING "Back-end environment: DEV, TEST, BETA, PROD or LOCAL")
set_property(CACHE VELK_ENVIRONMENT PROPERTY STRINGS DEV TEST BETA PROD LOCAL)
option(VELK_DESK_MENU "Show the registration desk in the main menu" OFF)
