// Ids of the test host's own dialog templates, found first in the chain.
#pragma once

#define IDD_TEST_FORM 901
#define IDD_TEST_PICKER 902

#define IDC_NUMBER 1001
#define IDC_NAME 1002
#define IDC_CHECK 1003
#define IDC_RADIO_FIRST 1004
#define IDC_RADIO_SECOND 1005
#define IDC_RADIO_THIRD 1006
#define IDC_COMBO 1007
#define IDC_SLIDER 1008
#define IDC_OWNER_BUTTON 1009

#define IDC_PICKER 1101
#define IDC_PLAIN_BUTTON 1102

#define IDD_TEST_PAGE_FIRST 903
#define IDD_TEST_PAGE_SECOND 904
#define IDS_TEST_PAGE_TITLE 905
