#include "core/Direitos.h"

#include "platform/data/Query.h"

namespace qelt::core {

namespace {
TDireitoComando livre(const char* c) {
    return {QString::fromLatin1(c), TRegraDireito::Livre, QString()};
}
TDireitoComando menu(const char* c, const char* d) {
    return {QString::fromLatin1(c), TRegraDireito::Menu, QString::fromLatin1(d)};
}
TDireitoComando supervisor(const char* c) {
    return {QString::fromLatin1(c), TRegraDireito::Supervisor, QString()};
}
} // namespace

const QVector<TDireitoComando>& TabelaDireitos() {
    static const QVector<TDireitoComando> tabela = {
        // the window itself and the user's own account
        livre("cxButton_minimizar"),
        livre("cxButton_fechar"),
        livre("MnTroca"),
        livre("MnAlterarSenha"),
        livre("MnFecharJanelas"),
        livre("MnTeinamentos"),
        livre("MnListaCorrecoes"),
        // whoever closed a till reprints its closing (the screen lists only his own)
        livre("MnResumoCaixa"),
        // supervisors only
        supervisor("MnExecuteScript"),
        supervisor("MnAtualiza"),
        supervisor("MnUsuarios"),
        supervisor("MnPermissoes"),
        supervisor("MnEmpresa"),
        supervisor("MnConfigFiscais"),
        // commands that rewrite data wholesale: a new cashier does not get them by default
        supervisor("MnSaldo"),
        supervisor("MnAjustaSaldodeEstoqueFiscal"),
        supervisor("MnZeraEstoqueNegativo"),
        supervisor("MnTabelasCampos"),
        supervisor("MnTerminais"),
        supervisor("MnBackup"),
        supervisor("dxImportarProdutos"),
        supervisor("dxImportarClientes"),
        supervisor("dxImportarContasReceber"),
        // the batch price change rewrites every price of a group: the supervisor, with the
        // price screen's right
        {QStringLiteral("dxCorrigePrecoLote"), TRegraDireito::Supervisor, QStringLiteral("MnAjustaPreco")},
        // ribbon buttons, tiles and automatic screens without a menu item of their own
        menu("dxBarLargeButton52", "MnPDV"),
        menu("btnPDV_FormPadrao", "MnPDV"),
        menu("dxContigencias", "MnNFCe"),
        menu("MonitorContingenciaSaida", "MnNFCe"),
        menu("dxFecharMes", "MnNFCe"),
        menu("dxBarButton210", "MnNFe"),
        menu("dxNavBar1Item2", "MnProdutos"),
        menu("DxEncarte", "MnProdutos"),
        menu("dxNavBar1Item1", "MnListagemdeVendas"),
        menu("dxLucroDesp", "MnHistoricoProdutos"),
        menu("dxApartamentos", "MnMesas"),
        // the hotel's sale screen is a navigation entry only: the sale on tables and rooms guards it
        menu("MnHospedagem", "MnRestaurante"),
        menu("DxReport", "MnConfiguracoes"),
        menu("Image9", "MnAjuda"),
        menu("AnyDesk1", "MnAjuda"),
    };
    return tabela;
}

QString MensagemSemDireito() {
    return QStringLiteral("Função não permitida!\r\nContate o administrador!");
}

ESemDireito::ESemDireito(SourceLocation where) : Exception(MensagemSemDireito(), where) {}

bool TServicoDireitos::Supervisor() const {
    if (sessao_.Usuario <= 0) return false;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT 1 FROM USUARIOS WHERE CODIGO = :U AND SUPERVISOR = 'S' AND COALESCE(ATIVO, 'S') = 'S'");
    q.ParamByName("U").SetAsInteger(sessao_.Usuario);
    q.Open();
    return !q.IsEmpty();
}

bool TServicoDireitos::Visualiza(const QString& tela) const {
    if (sessao_.Usuario <= 0) return false;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT 1 FROM PEMISSOES P JOIN TELAS T ON T.CODIGO = P.FKTELA "
             "WHERE P.FKUSUARIO = :U AND T.TELA = :T AND P.VISUALIZAR = 'S'");
    q.ParamByName("U").SetAsInteger(sessao_.Usuario);
    q.ParamByName("T").SetAsString(tela);
    q.Open();
    return !q.IsEmpty();
}

bool TServicoDireitos::Permite(const QString& tela, const QString& acao) const {
    if (sessao_.Usuario <= 0) return false;
    // the column is one of four names of ours, never the caller's text
    static const QStringList acoes = {"VISUALIZAR", "INCLUIR", "EDITAR", "EXCLUIR"};
    if (!acoes.contains(acao)) return false;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT 1 FROM PEMISSOES P JOIN TELAS T ON T.CODIGO = P.FKTELA "
                            "WHERE P.FKUSUARIO = :U AND T.TELA = :T AND P.%1 = 'S'")
                 .arg(acao));
    q.ParamByName("U").SetAsInteger(sessao_.Usuario);
    q.ParamByName("T").SetAsString(tela);
    q.Open();
    return !q.IsEmpty();
}

bool TServicoDireitos::TemUsuarios() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT COUNT(*) FROM USUARIOS").toInt() > 0;
}

bool TServicoDireitos::TelaConhecida(const QString& tela) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT 1 FROM TELAS WHERE TELA = :T");
    q.ParamByName("T").SetAsString(tela);
    q.Open();
    return !q.IsEmpty();
}

bool TServicoDireitos::Pode(const QString& comando) const {
    for (const TDireitoComando& d : TabelaDireitos()) {
        if (d.Comando != comando) continue;
        const QString tela = d.Direito.isEmpty() ? comando : d.Direito;
        switch (d.Regra) {
        case TRegraDireito::Livre:
            return true;
        case TRegraDireito::Menu:
            return Visualiza(tela);
        case TRegraDireito::Supervisor:
            return Supervisor() && (!TelaConhecida(tela) || Visualiza(tela));
        }
    }
    // a menu key guards itself; a key the menu never had guards nothing
    return !TelaConhecida(comando) || Visualiza(comando);
}

void TServicoDireitos::Exige(const QString& comando) const {
    if (!Pode(comando)) throw ESemDireito();
}

void TServicoDireitos::ExigeSupervisor() const {
    if (!Supervisor()) throw ESemDireito();
}

} // namespace qelt::core
