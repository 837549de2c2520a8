# The settings of a build. They reach the code through VelkParameters alone.

set(VELK_ENVIRONMENT "PROD" CACHE STRING "Back-end environment: DEV, TEST, BETA, PROD or LOCAL")
set_property(CACHE VELK_ENVIRONMENT PROPERTY STRINGS DEV TEST BETA PROD LOCAL)
foreach(environment IN ITEMS DEV TEST BETA PROD)
    set(VELK_${environment}_ADDRESS "" CACHE STRING "Address of the ${environment} server, as https://host")
endforeach()
set(VELK_WEB_URL "" CACHE STRING "Base URL of the web site; when empty, the server's address")
set(VELK_CLIENT_ID "Sorbek" CACHE STRING "Client identifier sent with sign-in")
set(VELK_CLIENT_SECRET "local" CACHE STRING "Client secret sent with sign-in")
set(VELK_BUNDLE_EXTENSION ".glb" CACHE STRING "File extension of asset bundles")
set(VELK_PUSH_UNREGISTER_PATH "notifications/unregister" CACHE STRING
    "Back-end path that forgets a push registration, without a leading slash")
set(VELK_OFFER_EXAMPLE_TROPHY "MedailleCreation" CACHE STRING "Catalogue trophy shown as the medal-creation example")
set(VELK_DEMO_FIRSTNAME "Camille" CACHE STRING "First name engraved on the demonstration trophy")
set(VELK_DEMO_LASTNAME "Martin" CACHE STRING "Last name engraved on the demonstration trophy")
set(VELK_DESK_SENDER "gorvane@example.org" CACHE STRING "Sender of the registration desk's mails")
set(VELK_CONTACT_EMAIL "contact@example.org" CACHE STRING "The service's contact address")
set(VELK_SALES_TERMS_URL "" CACHE STRING "Page of the terms of sale; when empty, /cgv on the web site")
set(VELK_BILLING_SHORTCUT "" CACHE STRING "Three characters that, typed as the business name, fill in the billing address")
set(VELK_BILLING_ADDRESS "" CACHE STRING "That address, as name|number|street|second line|postcode|city|country")
option(VELK_DESK_MENU "Show the registration desk in the main menu" OFF)

if(NOT VELK_ENVIRONMENT MATCHES "^(DEV|TEST|BETA|PROD|LOCAL)$")
    message(FATAL_ERROR "VELK_ENVIRONMENT is \"${VELK_ENVIRONMENT}\"; it must be DEV, TEST, BETA, PROD or LOCAL.")
elseif(NOT VELK_ENVIRONMENT STREQUAL "LOCAL" AND NOT VELK_${VELK_ENVIRONMENT}_ADDRESS MATCHES "^https://.*[^/]$")
    message(FATAL_ERROR "The environment ${VELK_ENVIRONMENT} has no server address. Give one with "
        "-DVELK_${VELK_ENVIRONMENT}_ADDRESS=https://host (no closing slash), or build for the local back end "
        "with -DVELK_ENVIRONMENT=LOCAL.")
endif()
