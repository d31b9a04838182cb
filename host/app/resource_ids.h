// Identifiers that the host's resource script and its code share.
#pragma once

#define IDR_FRAME_MENU 1
#define IDD_BASE_INFO 2
#define IDD_PERSONAL_NUMBER 3

#define IDM_CLOSE_FORM 2001
#define IDM_EXIT 2002
#define IDM_BASE_INFO 2003
#define IDM_PERSONAL_NUMBER 2004
#define IDM_ZOOM_IN 2005
#define IDM_ZOOM_OUT 2006
#define IDM_ZOOM_NORMAL 2007
#define IDM_FIRST_FORM 2100
#define IDM_FIRST_CHILD 2200

#define IDC_CORPORATION 101
#define IDC_INDIVIDUAL 102
#define IDC_NUMBER_STATE 103
#define IDC_NUMBER 104
#define IDC_REMOVE_NUMBER 105
