// The collection commands: the settings open as a modal dialog released when it closes;
// the remittance and return lists open as tabs.
#include "core/screens/controles/TDI.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/screens/FrmCBRconfig.h"
#include "finance/cobranca/screens/FrmREMESSAmanutencao.h"
#include "finance/cobranca/screens/FrmRETORNOmanutencao.h"
#include "mainwindow/FrmPrincipal.h"

#include <QSet>
#include <typeinfo>

namespace qelt::mainwindow {

namespace {

// The session with the rights the user has on the screen now, kept for the tab's life
// (the shared rights query moves on to whichever screen opens next).
core::TSessao sessaoCobranca(const QString& menu, const QString& form) {
    core::Contexto().UsaMenu(menu);
    core::Dados->Habilitacoes(menu, form);
    core::TSessao s = core::SessaoAtual();
    QSet<QString> direitos;
    for (const char* d : {"VISUALIZAR", "EDITAR", "INCLUIR", "EXCLUIR"})
        if (s.Permite && s.Permite(QString::fromLatin1(d))) direitos.insert(QString::fromLatin1(d));
    s.Permite = [direitos](const QString& d) { return direitos.contains(d.toUpper()); };
    return s;
}

template <class T> core::TFormClass telaCobranca(const char* menu, const char* form) {
    return core::TFormClass{QString::fromLatin1(typeid(T).name()),
                            [menu, form](QWidget* dono) -> QWidget* {
                                return new T(
                                    sessaoCobranca(QString::fromLatin1(menu), QString::fromLatin1(form)),
                                    *finance::cobranca::dtmCBR, dono);
                            },
                            [](const QWidget* f) { return dynamic_cast<const T*>(f) != nullptr; }};
}

} // namespace

void TfrmPrincipal::registraComandosCobranca() {
    Comandos.Registra(QStringLiteral("MnBoletoConfig"), [] {
        core::Contexto().UsaMenu(QStringLiteral("MnBoletoConfig"));
        const QString pasta =
            finance::cobranca::dtmCBR ? finance::cobranca::dtmCBR->PastaPrograma : QString();
        finance::cobranca::TfrmCBRconfig::showConfig(core::SessaoAtual(), pasta);
    });
    Comandos.Registra(QStringLiteral("MnBoletoRemessa"), [this] {
        if (!finance::cobranca::dtmCBR) return;
        AbreAba(telaCobranca<finance::cobranca::TfrmREMESSAmanutencao>("MnBoletoRemessa",
                                                                       "frmREMESSAmanutencao"));
    });
    Comandos.Registra(QStringLiteral("MnBoletoRetorno"), [this] {
        if (!finance::cobranca::dtmCBR) return;
        AbreAba(telaCobranca<finance::cobranca::TfrmRETORNOmanutencao>("MnBoletoRetorno",
                                                                       "frmRETORNOmanutencao"));
    });
}

} // namespace qelt::mainwindow
