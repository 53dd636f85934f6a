#include "afx/dialog.h"

#include <cstdint>

#include "afx/data_exchange.h"
#include "afx/ext_module.h"
#include "afx/msg_loop.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// A template's initialisation data: resource type 240 under the template's
// id, as resource compilers write the items of list and combo boxes.
const LPCSTR kDlgInitType = MAKEINTRESOURCEA(240);
// The add-string messages as that data numbers them.
const WORD kDlgInitListAddString = 0x0401;
const WORD kDlgInitComboAddString = 0x0403;

uint32_t ReadLittleEndian(const BYTE* p, int cb) {
    uint32_t n = 0;
    for (int i = cb - 1; i >= 0; --i)
        n = (n << 8) | p[i];
    return n;
}

UINT AddStringMessage(WORD nDataMessage) {
    switch (nDataMessage) {
    case kDlgInitListAddString:
        return LB_ADDSTRING;
    case kDlgInitComboAddString:
        return CB_ADDSTRING;
    default:
        return 0;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return TRUE;
    return static_cast<CDialog*>(pWnd)->OnInitDialog();
}

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, HWND hWndOwner) {
    LPCSTR lpszName = MAKEINTRESOURCEA(nIDTemplate);
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_DIALOG);
    if (!FindResourceA(hInst, lpszName, RT_DIALOG))
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    AfxHookWindowCreate(this);
    HWND hWnd = CreateDialogParamA(hInst, lpszName, hWndOwner, &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    // A dialog destroyed while it initialised may have deleted this object,
    // and the system still hands back its handle: ask the handle map, which
    // lost the entry with the window, instead of reading a member.
    return hWnd != nullptr && CWnd::FromHandlePermanent(hWnd) == this;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    return CreateFromTemplate(nIDTemplate, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr);
}

HWND CDialog::ModalOwner() const {
    HWND hWnd = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : GetActiveWindow();
    return hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    HWND hWndOwner = ModalOwner();
    m_bModal = TRUE;
    m_bEndModal = FALSE;
    m_nModalResult = -1;
    if (!CreateFromTemplate(m_nIDTemplate, hWndOwner)) {
        m_bModal = FALSE;
        return -1;
    }
    // OnInitDialog may have ended the dialog already.
    BOOL bOwnerDisabled = FALSE;
    if (!m_bEndModal) {
        bOwnerDisabled = hWndOwner && ::IsWindowEnabled(hWndOwner);
        if (bOwnerDisabled)
            ::EnableWindow(hWndOwner, FALSE);
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        RunModalLoop();
    }
    // Re-enable first, so that activation returns to the owner.
    if (bOwnerDisabled)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    DestroyWindow();
    m_bModal = FALSE;
    return m_nModalResult;
}

void CDialog::RunModalLoop() {
    MSG msg;
    // The window may also go because someone destroyed it (its owner, say).
    while (!m_bEndModal && m_hWnd) {
        BOOL bGot = GetMessageA(&msg, nullptr, 0, 0);
        if (bGot <= 0) {
            // Leave the quit to the outer loop.
            if (bGot == 0)
                PostQuitMessage((int)msg.wParam);
            break;
        }
        AfxDispatchMessage(&msg);
    }
}

void CDialog::EndDialog(int nResult) {
    if (!m_bModal) {
        DestroyWindow();
        return;
    }
    m_nModalResult = nResult;
    m_bEndModal = TRUE;
    // Wake the loop in case nothing else is queued.
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.IsFailed();
}

// Records of a control id (16 bits), a message (16 bits), a byte count (32
// bits) and the bytes, unaligned, until a zero id or the end of the data.
// Only strings ended inside their record are added; other messages are
// skipped.
void CDialog::ExecuteDlgInit() {
    LPCSTR lpszName = MAKEINTRESOURCEA(m_nIDTemplate);
    // The data sits beside the template: search the module the template
    // came from, not the first module that has data under the same id.
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_DIALOG);
    HRSRC hRes = FindResourceA(hInst, lpszName, kDlgInitType);
    if (!hRes)
        return;
    const BYTE* pData = static_cast<const BYTE*>(LockResource(LoadResource(hInst, hRes)));
    const DWORD cbData = pData ? SizeofResource(hInst, hRes) : 0;
    const DWORD cbHeader = 8;
    DWORD i = 0;
    while (cbData - i >= cbHeader) {
        const int nIDC = (int)ReadLittleEndian(pData + i, 2);
        if (nIDC == 0)
            break;
        const UINT nMessage = AddStringMessage((WORD)ReadLittleEndian(pData + i + 2, 2));
        const DWORD cbItem = ReadLittleEndian(pData + i + 4, 4);
        i += cbHeader;
        if (cbItem > cbData - i)
            break;
        if (nMessage && cbItem > 0 && pData[i + cbItem - 1] == 0)
            ::SendDlgItemMessageA(m_hWnd, nIDC, nMessage, 0, (LPARAM)(pData + i));
        i += cbItem;
    }
}

BOOL CDialog::OnInitDialog() {
    ExecuteDlgInit();
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // Keyboard navigation for this dialog's own controls only; popups it owns
    // (drop-down palettes, say) keep their keys.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}
