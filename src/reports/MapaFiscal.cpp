/*
 * Builds the fiscal package of one month and mails it. Exportar checks the period and has pacote_
 * write the main documents before the optional ones, handing failures back as text, while
 * EnviarEmail and GeraSintegra throw theirs. The Sintegra file goes to the folder pacote_ names
 * for the start month.
 */
#include "reports/MapaFiscal.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::reports {

namespace {

QString MensagemMapa(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

QString ConferePeriodoMapaFiscal(const QDate& inicio, const QDate& fim) {
    // Validity is tested first because two null dates both report year 0 and month 0 and would
    // pass as the same month.
    if (!inicio.isValid() || !fim.isValid() || inicio.year() != fim.year() || inicio.month() != fim.month() ||
        fim < inicio)
        return QStringLiteral("Período Inválido");
    return {};
}

namespace {

core::TAmbientePacote DaExportacao(core::TAmbientePacote a) {
    a.Tipo = core::TTipoPacote::Exportacao;
    return a;
}

} // namespace

// Members are built in the order declared: sessao_ copies the session before pacote_ takes it by
// move, and amb_ already has the Exportacao type when pacote_ receives it.
TServicoMapaFiscal::TServicoMapaFiscal(core::TSessao sessao, core::TAmbientePacote ambiente)
    : sessao_(sessao), amb_(DaExportacao(std::move(ambiente))), pacote_(std::move(sessao), amb_) {}

QStringList TServicoMapaFiscal::EmailsContador() const {
    data::TQuery q(sessao_.Conexao);
    q.SetSQL("SELECT EMAIL FROM CONTADOR WHERE FK_EMPRESA = :EMPRESA AND TRIM(COALESCE(EMAIL, '')) <> '' "
             "ORDER BY EMAIL");
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("EMAIL").AsString().trimmed();
    return r;
}

QString TServicoMapaFiscal::Pasta(const QDate& inicio) const {
    return pacote_.Pasta(core::PeriodoDe(inicio, inicio));
}

QString TServicoMapaFiscal::Exportar(const TPedidoMapaFiscal& pedido,
                                     const std::function<void(const QString&)>& erroSintegra) {
    const QString periodo = ConferePeriodoMapaFiscal(pedido.Inicio, pedido.Fim);
    if (!periodo.isEmpty()) return periodo;
    const core::TPeriodo p = core::PeriodoDe(pedido.Inicio, pedido.Fim);
    try {
        pacote_.GerarCompras(p);
        pacote_.GerarNFe(p);
    } catch (const std::exception& e) {
        return MensagemMapa(e);
    }
    QString erro;
    try {
        pacote_.GerarNFCe(p);
    } catch (const std::exception& e) {
        erro = MensagemMapa(e);
    }
    try {
        opcionais(pedido, p, erroSintegra);
    } catch (const std::exception& e) {
        // The first failure wins: after an NFC-e error, one from the optional steps is not
        // returned.
        if (erro.isEmpty()) erro = MensagemMapa(e);
    }
    return erro;
}

void TServicoMapaFiscal::opcionais(const TPedidoMapaFiscal& pedido, const core::TPeriodo& p,
                                   const std::function<void(const QString&)>& erroSintegra) {
    // These two calls have no catch of their own, so a failure in the sales list also skips the
    // stock list and Sintegra.
    if (pedido.VendasFPG) pacote_.GerarVendasFPG(p);
    if (pedido.Estoque) pacote_.GerarEstoque(p);
    if (!pedido.Sintegra) return;
    if (amb_.Linha) amb_.Linha(QStringLiteral("  • Gerando arquivo de SINTEGRA"));
    try {
        GeraSintegra(pedido);
    } catch (const std::exception& e) {
        // Caught here so that the failure goes to the callback and stays out of Exportar's result.
        if (erroSintegra) erroSintegra("Erro ao gerar arquivo do sintegra!\rErro: " + MensagemMapa(e));
    }
}

void TServicoMapaFiscal::GeraSintegra(const TPedidoMapaFiscal& pedido) {
    TGeradorSintegra gerador(sessao_);
    TPedidoSintegra s = pedido.CabecalhoSintegra;
    s.Inicio = pedido.Inicio;
    s.Fim = pedido.Fim;
    s.IE = gerador.Empresa().value("IE").toString(); // as stored: blanks when empty
    // A start of 10 March 2024 gives 202403.txt.
    s.Arquivo = Pasta(pedido.Inicio) + "/" + pedido.Inicio.toString(QStringLiteral("yyyyMM")) + ".txt";
    gerador.Gera(s);
}

void TServicoMapaFiscal::EnviarEmail(const TPedidoMapaFiscal& pedido) {
    const QString periodo = ConferePeriodoMapaFiscal(pedido.Inicio, pedido.Fim);
    if (!periodo.isEmpty()) throw Exception(periodo);
    if (pedido.Email.trimmed().isEmpty()) throw Exception(QStringLiteral("Informe E-mail do Contador!"));
    pacote_.EnviarEmail(core::PeriodoDe(pedido.Inicio, pedido.Fim), pedido.Email.trimmed());
}

} // namespace qelt::reports
