/*
 * Supplies the rules by which the generic spreadsheet import fills CRECEBER: target columns, cell
 * conversion, row code and default values. RegistraImportacaoReceber hands the import a factory
 * that builds a fresh set of rules at each call.
 */
#include "finance/ImportacaoReceber.h"

#include "finance/PlanilhaReceber.h"

#include <QRegularExpression>

namespace qelt::finance {

core::TRegrasImportacao RegrasImportacaoReceber() {
    core::TRegrasImportacao r;
    r.Tipo = core::TTipoImportacao::Receber;
    r.Tabela = "CRECEBER";
    r.ColunaEmpresa = "FKEMPRESA";
    r.ContaApagar = ContaReceberPlanilha;
    r.Apaga = ApagaReceberPlanilha;
    r.Insere = InsereReceberPlanilha;
    r.Pergunta = "Já existem registros na tabela CRECEBER. Deseja apagar todos?\r\nSim = Apagar todos\r\n"
                 "Não = Manter e continuar numeração";
    r.Rotulo = "Total de registros importados: %1 (%2%)";
    r.Conclusao = "Importação da tabela CRECEBER concluída com sucesso!";
    // A CODIGO header gets no target column, because the row's code comes from Fixas; other
    // headers keep their own name.
    r.Destino = [](const QString& h, bool) { return h == "CODIGO" ? QString() : h; };
    r.Coluna = [](core::TLinhaImportacao& l, const QString& h, const QString& v) {
        if (v.isEmpty()) return;
        const QString valor = h == "DOC" ? v.left(15) : h == "HISTORICO" ? v.left(50) : v;
        static const QRegularExpression data(QStringLiteral(R"(^\d{1,2}/\d{1,2}/\d{2,4}( .*)?$)"));
        if (data.match(valor).hasMatch()) {
            // Text shaped like a date for which DataBrasil gives no value goes on to the number
            // test and may end up stored as text.
            if (const auto d = core::DataBrasil(valor)) {
                l.Escreve(h, *d);
                return;
            }
        }
        bool ok = false;
        // The decimal comma becomes a point before parsing: "12,50" is written as the number 12.5,
        // while "ABC" stays text.
        const double n = QString(valor).replace(',', '.').toDouble(&ok);
        l.Escreve(h, ok ? QVariant(n) : QVariant(valor));
    };
    r.Fixas = [](core::TLinhaImportacao& l, int codigo, int) { l.Escreve("CODIGO", codigo); };
    r.Padroes = [](core::TLinhaImportacao& l, int empresa) {
        l.Escreve("FKEMPRESA", QString::number(empresa));
        l.Escreve("TIPO", QStringLiteral("B"));
        l.Escreve("REMESSA", QStringLiteral("N"));
        l.Escreve("REMESSA_REENVIAR", QStringLiteral("S"));
        l.Escreve("ENVIO_WHATS_STATUS", QStringLiteral("3"));
    };
    return r;
}

void RegistraImportacaoReceber() {
    core::RegistraRegrasImportacao(
        core::TTipoImportacao::Receber,
        [](const core::TAliquotasEmpresa&, const core::TCodigoCidade&) { return RegrasImportacaoReceber(); });
}

} // namespace qelt::finance
