// The closing's settings for the fiscal document, and the sale rows it writes around it.
#include "pos/fechamento/DocumentoVenda.h"

#include "platform/data/Query.h"

namespace qelt::pos {

// A version that was never configured keeps the default 0 and is stopped here like any other value
// below 3.
void ConfereVersaoEmissao(const TConfiguracaoEmissao& c) {
    if (c.VersaoDF < 3) throw EDocumentoVenda(QStringLiteral("Informe a Versão do NFCE "));
}

// The version is checked first, so its message comes before the one about the kind. The comparison
// is exact: an empty or lower-case kind is refused, and the message quotes it.
TDocumentoVenda DocumentoDaVenda(const TConfiguracaoEmissao& c) {
    ConfereVersaoEmissao(c);
    if (c.TipoAplicativo == "S" || c.TipoAplicativo == "M") return TDocumentoVenda::CFe;
    if (c.TipoAplicativo != "N")
        throw EDocumentoVenda(QStringLiteral("Tipo de aplicativo fiscal não configurado para emissão: \"") +
                              c.TipoAplicativo + QStringLiteral("\""));
    return TDocumentoVenda::NFCe;
}

// Two independent reads, company and terminal. A row that is not found leaves its fields at the
// defaults of the struct and raises no error here.
TConfiguracaoEmissao TServicoDocumentoVenda::Configuracao() const {
    data::TConnection& banco = sessao_.Banco();
    TConfiguracaoEmissao c;
    data::TQuery q(&banco);
    // The LEFT JOIN keeps the company's row when it has no parameters, so its own flags are still
    // read.
    q.SetSQL(QStringLiteral(
        "SELECT P.TIPO_APLICATIVO, P.VERSAODF, E.EXIBE_ESTOQUE_FISCAL, E.IMPRIME_VIALOJA, "
        "E.SEGUNDA_VIA_NFCE FROM EMPRESA E LEFT JOIN VENDAS_PARAMETROS P ON P.EMPRESA = E.CODIGO "
        "WHERE E.CODIGO = :E"));
    q.ParamByName(QStringLiteral("E")).Value = sessao_.Empresa;
    q.Open();
    if (!q.Eof()) {
        c.TipoAplicativo = q.FieldByName("TIPO_APLICATIVO").AsString().trimmed();
        c.VersaoDF = q.FieldByName("VERSAODF").AsInteger();
        c.ExibeEstoqueFiscal = q.FieldByName("EXIBE_ESTOQUE_FISCAL").AsString() == "S";
        c.ImprimeViaLoja = q.FieldByName("IMPRIME_VIALOJA").AsString() == "S";
        c.SegundaViaNFCe = q.FieldByName("SEGUNDA_VIA_NFCE").AsString() == "S";
    }
    data::TQuery t(&banco);
    t.SetSQL(QStringLiteral(
        "SELECT TIPOIMPRESSORA, USAGAVETA, VISUALIZA, IMPRIME, NVIAS, PORTA FROM VENDAS_TERMINAIS "
        "WHERE NOME = :N"));
    // The terminal is matched by name; an unknown one keeps no drawer, no printing and 0 copies.
    t.ParamByName(QStringLiteral("N")).Value = sessao_.Terminal;
    t.Open();
    if (!t.Eof()) {
        c.TipoImpressora = t.FieldByName("TIPOIMPRESSORA").AsString().trimmed();
        c.UsaGaveta = t.FieldByName("USAGAVETA").AsString() == "S";
        c.Visualiza = t.FieldByName("VISUALIZA").AsString() == "S";
        c.Imprime = t.FieldByName("IMPRIME").AsString() == "S";
        c.NVias = t.FieldByName("NVIAS").AsInteger();
        c.Porta = t.FieldByName("PORTA").AsString();
    }
    return c;
}

int TServicoDocumentoVenda::LinhasConfissaoDivida(int venda, bool porForma) const {
    // The condition is one of two literals joined into the SQL, while the sale's key is bound as a
    // parameter.
    const QString selecao =
        porForma ? QStringLiteral("vfpg.ID_FORMA = 9 and") : QStringLiteral("vfpg.TIPO = 'F' and");
    return data::ExecScalar(sessao_.Banco(),
                            "select count(*) from vendas_fpg vfpg where vfpg.vendas_master=:venda and " +
                                selecao + " vfpg.TOTAL > 0",
                            {{"venda", venda}})
        .toInt();
}

// Replaces the whole summary text each time it is called.
void TServicoDocumentoVenda::GravaResumoPagamentos(int venda, const QString& resumo) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "UPDATE VENDAS_MASTER SET FORMA_PAGAMENTO = :F WHERE CODIGO = :V",
                        {{"F", resumo}, {"V", venda}});
    g.Commit();
}

} // namespace qelt::pos
