// The data module's people and product lookups, interest, sale state, till helpers and the
// WhatsApp queue, forwarded to their services.
#include "core/RegrasDados.h"
#include "core/ServicoConsultas.h"
#include "dados/Dados.h"
#include "finance/ServicoCaixa.h"
#include "registers/produtos/LinhasProduto.h"

namespace qelt::core {

namespace {
// A service is built for each call on the module's own connection, so the lookups keep nothing
// between calls and see the work of the current transaction.
TServicoConsultas ConsultasDe(TDados& d) {
    return TServicoConsultas(TSessao(&d.Conexao));
}
} // namespace

void TDados::preparaPessoas() {
    qryCidade.SetConnection(&Conexao);
    qryCidade.SetSQL("SELECT * FROM CIDADE ORDER BY DESCRICAO");
}

void TDados::InsereMensagemZap(const QString& anexo, const QString& fone, const QString& Mensagem,
                               const QString& MensagemPadrao, const QString& Pessoa, const QString& Empresa,
                               const QString& Origem) {
    // The key is drawn here and handed to the service, which does not number the row itself.
    const int codigo = Numerador("MENSAGEM_ZAP", "CODIGO", "N", "", "");
    // The core:: prefix is needed: inside the class the plain name finds the member functions and
    // hides the free one. The same holds for DiasAtraso, Spaces and Alinha below.
    core::InsereMensagemZap(TSessao(&Conexao), codigo,
                            TMensagemZap{anexo, fone, Mensagem, MensagemPadrao, Pessoa, Empresa, Origem});
}

// The two overloads differ only in the number of texts, six here and seven above. A call that
// drops or adds one still compiles and shifts the meaning of the last ones; this form queues the
// message with an empty Pessoa.
void TDados::InsereMensagemZap(const QString& anexo, const QString& fone, const QString& Mensagem,
                               const QString& MensagemPadrao, const QString& Empresa, const QString& Origem) {
    InsereMensagemZap(anexo, fone, Mensagem, MensagemPadrao, QString(), Empresa, Origem);
}

QString TDados::PegaNomePessoa(int id) {
    return ConsultasDe(*this).PegaNomePessoa(id);
}
QString TDados::buscaemailPessoa(int codigo) {
    return ConsultasDe(*this).buscaemailPessoa(codigo);
}
int TDados::BuscaCodigoIbge(const QString& cidade, const QString& uf) {
    return ConsultasDe(*this).BuscaCodigoIbge(cidade, uf);
}
QString TDados::BuscaDescricaoProduto(int codigo) {
    return ConsultasDe(*this).BuscaDescricaoProduto(codigo);
}
QString TDados::BuscaDescricaoProdutoBarra(const QString& codigo) {
    return ConsultasDe(*this).BuscaDescricaoProdutoBarra(codigo);
}
int TDados::CodigoBarra_Aux(const QString& codigo) {
    return ConsultasDe(*this).CodigoBarra_Aux(codigo);
}
int TDados::buscafpg(const QString& tipo) {
    return ConsultasDe(*this).buscafpg(tipo);
}
int TDados::somaritem(int idVen) {
    return ConsultasDe(*this).somaritem(idVen);
}
bool TDados::checanfce(int codigo) {
    return ConsultasDe(*this).checanfce(codigo);
}
// The first argument is ignored; the rate depends on the two states alone, origin first.
double TDados::BuscaIcms(const QString&, const QString& UFOrigem, const QString& UFDestino) {
    return ConsultasDe(*this).BuscaIcms(UFOrigem, UFDestino);
}
QDate TDados::AlteraDataPreco(int codigo) {
    registers::AlteraDataPreco(TSessao(&Conexao), codigo);
    return QDate();
}
void TDados::estornaserial(int idSerial) {
    registers::EstornaSerial(TSessao(&Conexao), idSerial);
}

int TDados::DiasAtraso(const QDate& DataVencimento, const QDate& DataAtual, int Carencia) const {
    return core::DiasAtraso(DataVencimento, DataAtual, Carencia);
}

// Works on the current row of qryCR and the current company, so both must be positioned first.
// JUROS_DIA is an amount per day, not a rate on the title's value: 5 days at 0.50 give 2.50. Today
// comes from the context's clock.
double TDados::CalculaJuros() {
    const int dias = core::DiasAtraso(qryCR.FieldByName("DTVENCIMENTO").AsDate(), Contexto().Relogio().Hoje(),
                                      qryEmpresa.FieldByName("CARENCIA_JUROS").AsInteger());
    return dias * qryEmpresa.FieldByName("JUROS_DIA").AsFloat();
}

QString TDados::Spaces(int C) const {
    return core::Spaces(C);
}
QString TDados::Alinha(const QString& Texto, int Total, bool Lado) const {
    return core::Alinha(Texto, Total, Lado);
}

// Unlike the overload that takes a TMovimentoCaixa and gets its code back from the titles service,
// this one draws the code first and returns nothing.
void TDados::InsereCaixa(int Empresa, int IDCR, int FKPLANO, int FKCONTA, int ID_USUARIO,
                         const QString& TIPO_MOVIMENTO, const QString& FPG, const QString& DOC,
                         const QString& HISTORICO, const QString& TRANSFERENCIA, const QString& ECARTAO,
                         double ENTRADA) {
    const int codigo = Numerador("CAIXA", "CODIGO", "N", "", "");
    finance::TServicoCaixa(TSessao(&Conexao))
        .InsereCaixa(codigo, Empresa, IDCR, FKPLANO, FKCONTA, ID_USUARIO, TIPO_MOVIMENTO, FPG, DOC, HISTORICO,
                     TRANSFERENCIA, ECARTAO, ENTRADA);
}

// Loads the till into the module's shared members and tells whether it is open. The members are
// replaced even when the answer is false, so they then describe the closed or absent till and not
// the one loaded before.
bool TDados::CarregaCaixa(int PIdCaixa) {
    const finance::TCaixaCarregado c = finance::TServicoCaixa(TSessao(&Conexao)).CarregaCaixa(PIdCaixa);
    idCaixa = c.idCaixa;
    idPeriodo = c.idPeriodo;
    vDescCaixa = c.vDescCaixa;
    // With a valid date and a null time, QDateTime takes midnight.
    vDataCaixa = QDateTime(c.vDataCaixa, QTime());
    vSitCaixa = c.vSitCaixa;
    vTipoCaixa = c.vTipoCaixa;
    // Lote is the exception: when no till was found the code is 0 and the previous lot stays.
    if (c.idCaixa) Lote = c.Lote;
    return c.Aberto();
}

double TDados::BuscaValor(int Codigo, const QString& tp) {
    return finance::TServicoCaixa(TSessao(&Conexao)).BuscaValor(Codigo, tp);
}

int TDados::GetIdFormaForAtalho(const QString& sAtalho) {
    return finance::TServicoCaixa(TSessao(&Conexao)).GetIdFormaForAtalho(sAtalho);
}

QString TDados::GetParcelas(int codigo) {
    return finance::TServicoCaixa(TSessao(&Conexao)).GetParcelas(codigo);
}

// Sets the kind of till from this computer's terminal row. The query is closed before its
// parameter changes, so that the row is read afresh, and AbreTerminal then places it on the row
// with this computer's name.
void TDados::ChecaPDV() {
    qryTerminal.Close();
    qryTerminal.ParamByName("NOME").SetAsString(Getcomputer());
    qryTerminal.Open();
    AbreTerminal();
    const bool tem = !qryTerminal.IsEmpty();
    // With no terminal row, TipoPDV gets two empty texts and decides the default; the fields are
    // not read from an empty set. The delivery mark goes first and the restaurant mark second,
    // both plain texts that could be swapped unnoticed.
    FTIpoPDV = TipoPDV(tem ? qryTerminal.FieldByName("DELIVERY").AsString() : QString(),
                       tem ? qryTerminal.FieldByName("RESTAURANTE").AsString() : QString());
}

} // namespace qelt::core
