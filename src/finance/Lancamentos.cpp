/*
 * Reads, checks and saves receivable and payable titles, with TLado choosing the table, the person
 * column and the messages. Grava validates and then calls Salva, which inserts or updates the
 * title, numbers a boleto and creates the further instalments of a new one. GravaCompensacao
 * builds its own title and goes to Salva directly. Amounts are whole centavos in TTitulo and are
 * converted with br::Reais on the way to the database.
 */
#include "finance/Lancamentos.h"

#include "finance/MarcasTitulos.h"
#include "finance/Parcelas.h"
#include "finance/RegrasBaixa.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::finance {

// Returns the first missing field only, in the order person, document, due date, value, so the
// caller has one field to point at. A document made of blanks counts as missing, and a value of
// zero or below is refused.
std::optional<core::TCampoFaltando> TServicoLancamentos::Valida(TLado lado, const TTitulo& t) {
    const bool r = lado == TLado::Receber;
    if (t.Pessoa <= 0)
        return core::TCampoFaltando{r ? "FKCLIENTE" : "FKFORNECE",
                                    r ? "Digite o Cliente!" : "Digite o FORNECEDOR!"};
    if (t.Doc.trimmed().isEmpty())
        return core::TCampoFaltando{"DOC", r ? "Digite o Documento!" : "Digite o DOCUMENTO!"};
    if (!t.Vencimento.isValid())
        return core::TCampoFaltando{"DTVENCIMENTO",
                                    r ? "Digite a data de vencimento!" : "Digite a DATA DE VENCIMENTO!"};
    if (t.Valor <= 0) return core::TCampoFaltando{"VALOR", r ? "Digite o Valor!" : "Digite o VALOR!"};
    return std::nullopt;
}

int TServicoLancamentos::ProximoBoleto() {
    return ProximoNumeroBoleto(sessao_.Banco());
}

// Draws a number only while NBOLETO is NULL, so calling it again for the same title keeps the
// number it already has. The reading and the marking share one transaction.
void TServicoLancamentos::NumeraBoleto(int titulo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const QVariant n = data::ExecScalar(
        conn, QStringLiteral("SELECT NBOLETO FROM CRECEBER WHERE CODIGO = :C"), {{"C", titulo}});
    if (n.isNull()) MarcaBoleto(conn, titulo, ProximoBoleto());
    guarda.Commit();
}

// Both sides produce the same eleven columns in the same order, since the fields below are read by
// position; a payable fills the last two with an empty TIPO and a NULL NBOLETO. A new column has
// to be added to both variants without shifting the indexes. Money is multiplied by 100 in the
// SQL: 12.34 arrives as 1234.
std::optional<TTitulo> TServicoLancamentos::Le(TLado lado, int codigo) {
    const bool r = lado == TLado::Receber;
    data::TQuery q(&sessao_.Banco());
    // every column named: two unnamed sums would share one field and the value read the paid sum
    q.SetSQL(
        QString("SELECT CODIGO, DATA, %1, DOC, DTVENCIMENTO, HISTORICO, CAST(COALESCE(VALOR, 0) * 100 AS "
                "BIGINT) VALOR_C, CAST(COALESCE(%2, 0) * 100 AS BIGINT) PAGO_C, FKEMPRESA, %3 FROM %4 "
                "WHERE CODIGO = :C")
            .arg(r ? "FKCLIENTE" : "FKFORNECE", r ? "VRECEBIDO" : "VLPAGO",
                 r ? "TIPO, NBOLETO" : "CAST('' AS VARCHAR(1)) TIPO, CAST(NULL AS INTEGER) NBOLETO",
                 r ? "CRECEBER" : "CPAGAR"));
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    TTitulo t;
    t.Codigo = q.Fields(0).AsInteger();
    t.Data = q.Fields(1).AsDate();
    t.Pessoa = q.Fields(2).AsInteger();
    t.Doc = q.Fields(3).AsString();
    t.Vencimento = q.Fields(4).AsDate();
    t.Historico = q.Fields(5).AsString();
    t.Valor = q.Fields(6).AsLargeInt();
    t.Recebido = q.Fields(7).AsLargeInt();
    t.Empresa = q.Fields(8).AsInteger();
    t.Tipo = q.Fields(9).AsString();
    // A NULL number leaves NumeroBoleto unset instead of 0, and Salva relies on that difference to
    // write NULL back.
    if (!q.Fields(10).IsNull()) t.NumeroBoleto = q.Fields(10).AsInteger();
    return t;
}

int TServicoLancamentos::Grava(TLado lado, const TTitulo& titulo, int parcelas) {
    if (auto falta = Valida(lado, titulo)) throw Exception(falta->Mensagem);
    return Salva(lado, titulo, parcelas);
}

// Skips Valida because this title carries no document, which Valida would refuse. Its kind is "C",
// for which Salva draws no boleto number, hence the separate call to NumeraBoleto under the same
// outer guard.
int TServicoLancamentos::GravaCompensacao(int cliente, qint64 valor, const QDate& vencimento,
                                          const QString& obs) {
    TTitulo t;
    t.Data = sessao_.Hoje();
    t.Vencimento = vencimento;
    t.Pessoa = cliente;
    t.Tipo = QStringLiteral("C");
    t.Obs = obs;
    t.Valor = valor;
    // what a renegotiation leaves open is collected by boleto, as it always was
    data::TTransactionGuard guarda(sessao_.Banco());
    const int codigo = Salva(TLado::Receber, t, 1);
    NumeraBoleto(codigo);
    guarda.Commit();
    return codigo;
}

// Performs no field checks, which are left to the caller. The title is written first, then the
// copies for the other instalments, then the plan link, all before the commit. An existing title
// is only updated: its instalment count is ignored.
int TServicoLancamentos::Salva(TLado lado, const TTitulo& titulo, int parcelas) {
    const bool r = lado == TLado::Receber;
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    TTitulo t = titulo;
    // a payable keeps who entered it
    const auto comUsuario = [this](QVariantMap v) {
        v.insert(QStringLiteral("USUARIO"), sessao_.Usuario);
        return v;
    };
    if (!t.Data.isValid()) t.Data = sessao_.Hoje();
    if (!t.Empresa) t.Empresa = sessao_.Empresa;
    const QString tabela = r ? QStringLiteral("CRECEBER") : QStringLiteral("CPAGAR");
    // A code that is filled in but absent from the table also counts as new, and the title is
    // inserted under that very code; only code 0 draws the next one.
    const bool novo =
        t.Codigo == 0 ||
        data::ExecScalar(conn, "SELECT COUNT(*) FROM " + tabela + " WHERE CODIGO = :C", {{"C", t.Codigo}})
                .toInt() == 0;
    if (novo && t.Codigo == 0) t.Codigo = ProximoCodigo(conn, tabela);
    // a new title in n instalments splits its value: the parts add up to it, the last one
    // taking the rounding remainder
    QVector<qint64> partes{t.Valor};
    if (novo && parcelas > 1) {
        // The title saved here takes partes[0] and the loop further down takes the rest: with
        // three instalments, copies 1 and 2 get partes[1] and partes[2].
        partes = DivideParcelas(t.Valor, parcelas);
        std::reverse(partes.begin(), partes.end());
        t.Valor = partes[0];
    }
    // The history is cut after the conversion to upper case, because that conversion can lengthen
    // a text and the 50 character limit must hold for what is stored.
    QVariantMap p{
        {"CODIGO", t.Codigo},          {"DATA", t.Data},       {"PESSOA", t.Pessoa},
        {"DOC", t.Doc.toUpper()},      {"VENC", t.Vencimento}, {"HIST", t.Historico.toUpper().left(50)},
        {"VALOR", br::Reais(t.Valor)}, {"EMPRESA", t.Empresa}, {"RESTANTE", br::Reais(t.Valor - t.Recebido)}};
    if (r) {
        p["TIPO"] = t.Tipo;
        // An empty note is bound as NULL, and the COALESCE in the UPDATE then keeps the note
        // already stored.
        p["OBS"] = t.Obs.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.Obs);
        // a boleto title saved again goes in the next remittance
        const bool boleto = t.Tipo == QLatin1String("B");
        // a title without a number gets one below, where a number another terminal took is
        // drawn again
        p["NBOLETO"] = t.NumeroBoleto ? QVariant(*t.NumeroBoleto) : QVariant(QMetaType::fromType<int>());
        if (novo) {
            data::ExecStatement(
                conn,
                QStringLiteral(
                    "INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, HISTORICO, VALOR, "
                    "DESCONTO, JUROS, VRECEBIDO, VL_RESTANTE, SITUACAO, TIPO, NBOLETO, FKEMPRESA, FKCONTA, "
                    "REMESSA, REMESSA_REENVIAR, OBS, FLAG) VALUES (:CODIGO, :DATA, :PESSOA, :DOC, :VENC, "
                    ":HIST, :VALOR, 0, 0, 0, :RESTANTE, 'A', :TIPO, :NBOLETO, :EMPRESA, 0, 'N', 'S', :OBS, "
                    "'N')"),
                p);
        } else {
            // The full value is sent and the SQL subtracts what the row itself records as
            // received, not the amount held in TTitulo: 100.00 with 30.00 already received leaves
            // 70.00.
            p["RESTANTE"] = br::Reais(t.Valor);
            data::ExecStatement(
                conn,
                QString("UPDATE CRECEBER SET DATA = :DATA, FKCLIENTE = :PESSOA, DOC = :DOC, DTVENCIMENTO = "
                        ":VENC, "
                        "HISTORICO = :HIST, VALOR = :VALOR, VL_RESTANTE = CAST(:RESTANTE AS NUMERIC(18,2)) - "
                        "COALESCE(VRECEBIDO, 0), "
                        "TIPO = :TIPO, NBOLETO = :NBOLETO, FKEMPRESA = :EMPRESA, OBS = COALESCE(CAST(:OBS AS "
                        "VARCHAR(300)), OBS)") +
                    (boleto ? ", ID_CBR_REMESSA_UUID = NULL, REMESSA_REENVIAR = 'S', REMESSA = 'N'" : "") +
                    " WHERE CODIGO = :CODIGO",
                p);
        }
        // only a boleto title is numbered: the kind chosen is the kind stored
        if (boleto) NumeraBoleto(t.Codigo);
    } else if (novo) {
        data::ExecStatement(
            conn,
            QStringLiteral(
                "INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, DTVENCIMENTO, HISTORICO, VALOR, DESCONTO, "
                "JUROS, VLPAGO, VL_RESTANTE, SITUACAO, FKEMPRESA, FLAG, FK_USUARIO) VALUES (:CODIGO, :DATA, "
                ":PESSOA, :DOC, :VENC, :HIST, :VALOR, 0, 0, 0, :RESTANTE, 'A', :EMPRESA, 'N', :USUARIO)"),
            comUsuario(p));
    } else {
        // Same calculation as for a receivable, with VLPAGO. USUARIO is not bound here, so an edit
        // leaves FK_USUARIO as the insert set it.
        p["RESTANTE"] = br::Reais(t.Valor);
        data::ExecStatement(
            conn,
            QStringLiteral(
                "UPDATE CPAGAR SET DATA = :DATA, FKFORNECE = :PESSOA, DOC = :DOC, "
                "DTVENCIMENTO = :VENC, HISTORICO = :HIST, VALOR = :VALOR, "
                "VL_RESTANTE = CAST(:RESTANTE AS NUMERIC(18,2)) - COALESCE(VLPAGO, 0), FKEMPRESA = :EMPRESA "
                "WHERE CODIGO = :CODIGO"),
            p);
    }
    // copies take the kind as typed: the numbering above is the saved title's own
    if (!novo) parcelas = 1;
    const QString tipo = t.Tipo;
    // The first code is the title saved above; it also becomes the FK_PLANO of every receivable in
    // the list, itself included.
    QList<int> plano{t.Codigo};
    // Starts at 1 because instalment 0 is already saved. Each due date is worked out from the
    // first title's date and n, not from the copy before it.
    for (int n = 1; novo && n < parcelas; ++n) {
        plano << ProximoCodigo(conn, tabela);
        QVariantMap c{{"CODIGO", plano.last()},
                      {"DATA", sessao_.Hoje()},
                      {"PESSOA", t.Pessoa},
                      {"DOC", t.Doc.toUpper()},
                      {"VENC", VencimentoMensal(t.Vencimento, n)},
                      {"HIST", t.Historico.toUpper().left(50)},
                      {"VALOR", br::Reais(partes[n])},
                      {"RESTANTE", br::Reais(partes[n])},
                      {"EMPRESA", sessao_.Empresa}};
        if (r) {
            // The insert below leaves out NBOLETO and OBS, so a boleto copy is saved without a
            // number and without the first title's note.
            c["TIPO"] = tipo;
            data::ExecStatement(
                conn,
                QStringLiteral(
                    "INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, HISTORICO, VALOR, "
                    "DESCONTO, JUROS, VRECEBIDO, VL_RESTANTE, SITUACAO, TIPO, FKEMPRESA, REMESSA, "
                    "REMESSA_REENVIAR, FLAG) VALUES (:CODIGO, :DATA, :PESSOA, :DOC, :VENC, :HIST, :VALOR, "
                    "0, 0, 0, :RESTANTE, 'A', :TIPO, :EMPRESA, 'N', 'S', 'N')"),
                c);
        } else {
            data::ExecStatement(
                conn,
                QStringLiteral(
                    "INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, DTVENCIMENTO, HISTORICO, VALOR, "
                    "DESCONTO, JUROS, VLPAGO, VL_RESTANTE, SITUACAO, FKEMPRESA, FLAG, FK_USUARIO) VALUES "
                    "(:CODIGO, :DATA, :PESSOA, :DOC, :VENC, :HIST, :VALOR, 0, 0, 0, :RESTANTE, 'A', "
                    ":EMPRESA, "
                    "'N', :USUARIO)"),
                comUsuario(c));
        }
    }
    // the receivables typed together are one plan, made again from the receivables screen
    if (r && novo)
        for (int codigo : plano)
            data::ExecStatement(conn, QStringLiteral("UPDATE CRECEBER SET FK_PLANO = :P WHERE CODIGO = :C"),
                                {{"P", t.Codigo}, {"C", codigo}});
    // Committing only after the plan link puts the title, its copies and their FK_PLANO in the
    // database together. The code returned is the first instalment's.
    guarda.Commit();
    return t.Codigo;
}

} // namespace qelt::finance
