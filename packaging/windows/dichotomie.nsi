; The installer, in French like the program: for the whole machine, into
; Program Files, with a Start-menu entry for every user and an entry in the
; installed programs (where it is, its size, its icon; no change or repair to
; offer). The uninstaller removes all it installed and its entry, and nothing
; else: each user's own settings (HKCU\Software\dichotomie) are theirs.
; Where the Windows Installer package (the MSI) has installed the program, it
; refuses, saying why: two entries would share one folder, and removing either
; would break the other.
; makensis -DVERSION=1.0.0 -DSTAGE=folder -DOUTFILE=installer.exe dichotomie.nsi
; (STAGE holds dichotomie.exe, LICENCE.txt, LISEZMOI.txt and dichotomie.ico.)
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define NAME "Recherche dichotomique"
!define ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\dichotomie"
; The MSI's upgrade code (dichotomie.wxs.in), as Windows Installer keeps it.
!define MSI_UPGRADE_CODES "Software\Classes\Installer\UpgradeCodes\279A7FF678F92894F859980F2A052E2B"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\dichotomie"
RequestExecutionLevel admin
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${STAGE}/dichotomie.ico"
!define MUI_UNICON "${STAGE}/dichotomie.ico"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENCE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetRegView 64
  EnumRegValue $0 HKLM "${MSI_UPGRADE_CODES}" 0
  StrCmp $0 "" done
  MessageBox MB_OK|MB_ICONSTOP "${NAME} est déjà installé sur cet ordinateur par son paquet Windows Installer (MSI). Pour le mettre à jour, installez le MSI de la nouvelle version ; pour utiliser ce programme d’installation à la place, désinstallez d’abord ${NAME} depuis la liste des programmes installés." /SD IDOK
  SetErrorLevel 3
  Quit
done:
FunctionEnd

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}/dichotomie.exe"
  File "${STAGE}/LICENCE.txt"
  File "${STAGE}/LISEZMOI.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\dichotomie.exe"
  WriteRegStr HKLM "${ENTRY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${ENTRY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${ENTRY}" "Publisher" "The dichotomie developers"
  WriteRegStr HKLM "${ENTRY}" "DisplayIcon" "$INSTDIR\dichotomie.exe"
  WriteRegStr HKLM "${ENTRY}" "URLInfoAbout" "https://dichotomie.org/"
  WriteRegStr HKLM "${ENTRY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${ENTRY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${ENTRY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${ENTRY}" "NoModify" 1
  WriteRegDWORD HKLM "${ENTRY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${ENTRY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\dichotomie.exe"
  Delete "$INSTDIR\LICENCE.txt"
  Delete "$INSTDIR\LISEZMOI.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${ENTRY}"
SectionEnd
