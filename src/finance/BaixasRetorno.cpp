/*
 * Records one receipt against a title and brings the title's stored totals back in line with its
 * receipts. The receipt goes in first, because the cash movement and any card-fee movement carry
 * its code. The title is then recalculated from the sums of its receipts, and a renegotiation may
 * follow. Prepared statements, fee rates and the fee plan live in one shared structure, so later
 * calls reuse what earlier ones read.
 */
#include "finance/BaixasRetorno.h"

#include "finance/Titulos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"

#include <QHash>

namespace qelt::finance {

// In somas the join repeats the title once per receipt, so its face value is taken with MAX: a
// 100.00 title with three receipts gives 10000 centavos, where SUM would give 30000.
// COUNT(R.CODIGO) skips the empty side of the LEFT JOIN and stays 0 without receipts.
struct TBaixasRetorno::TComandos {
    explicit TComandos(data::TConnection& conn)
        : recebimento(conn, SqlInsereRecebimento()),
          removeCaixa(conn, QStringLiteral("DELETE FROM CAIXA WHERE FKRECEBER = :C")),
          caixa(conn, SqlInsereCaixa()),
          // the title's face value and the sums of all its receipts in one read
          somas(conn,
                QStringLiteral("SELECT CAST(COALESCE(MAX(C.VALOR), 0) * 100 AS BIGINT), "
                               "CAST(COALESCE(SUM(R.JUROS), 0) * 100 AS BIGINT), "
                               "CAST(COALESCE(SUM(R.DESCONTO), 0) * 100 AS BIGINT), "
                               "CAST(COALESCE(SUM(R.VALOR_RECEBIDO), 0) * 100 AS BIGINT), COUNT(R.CODIGO), "
                               "MAX(R.DATA) FROM CRECEBER C LEFT JOIN CRRECEBIMENTO R ON R.FKRECEBER = "
                               "C.CODIGO WHERE C.CODIGO = :T")),
          titulo(conn, QStringLiteral("UPDATE CRECEBER SET DESCONTO = :D, JUROS = :J, VRECEBIDO = :R, "
                                      "VL_RESTANTE = :V, DATA_RECEBIMENTO = :U, SITUACAO = :S, FK_USUARIO = "
                                      ":USUARIO WHERE CODIGO = :T")) {}
    data::TComandoPreparado recebimento, removeCaixa, caixa, somas, titulo;
    QHash<int, double> taxas; // by payment form
    // A plan that is null in EMPRESA converts to 0, which counts as read and is not queried again.
    int planoTaxa = -1;       // -1 until read
};

// The parameter has been moved from by the time the statements are prepared, so they take the
// connection from sessao_, which must stay declared before c_.
TBaixasRetorno::TBaixasRetorno(core::TSessao sessao)
    : sessao_(std::move(sessao)), c_(std::make_unique<TComandos>(sessao_.Banco())) {}

// Defined here because unique_ptr needs the complete TComandos to delete it, and the header only
// declares that type.
TBaixasRetorno::~TBaixasRetorno() = default;

int TBaixasRetorno::NovoCodigo(const char* tabela, int& proximo) {
    // every key from the table's generator: terminals draw from it while the file is imported
    proximo = ProximoCodigo(sessao_.Banco(), QLatin1String(tabela));
    return proximo;
}

TResultadoBaixa TBaixasRetorno::Baixa(const TBaixa& b) {
    // Validation comes before the first write, so a refused settlement leaves no rows behind.
    if (auto falta = TServicoBaixas::Valida(b)) throw Exception(falta->Mensagem);
    data::TConnection& conn = sessao_.Banco();
    // a key another terminal took meanwhile is drawn again from the table
    const auto insere = [](auto&& executa, int& proximo) {
        // Attempts 0, 1 and 2 may fail on a duplicate key and go round again; a fourth failure, or
        // any other database error, reaches the caller.
        for (int tentativa = 0;; ++tentativa) {
            try {
                return executa();
            } catch (const data::EDatabaseError& e) {
                if (!e.IsKeyViolation() || tentativa >= 3) throw;
                proximo = 0;
            }
        }
    };
    TResultadoBaixa res;
    res.Recebimento = insere(
        [&] {
            // The code is drawn inside the retried step, so each attempt has a new number and the
            // one returned is the one actually inserted.
            const int codigo = NovoCodigo("CRRECEBIMENTO", recebimento_);
            c_->recebimento.Executa(ValoresLiquidacao(b, codigo, 0, sessao_));
            return codigo;
        },
        recebimento_);

    if (b.Recebido > 0) {
        // Clears cash rows already tied to this receipt code; it must run before gravaCaixa, or it
        // would delete the movements written below.
        c_->removeCaixa.Executa({{"C", res.Recebimento}});
        TMovimentoCaixa m = MovimentoRecebimento(b, res.Recebimento, b.Recebido);
        // Captures m by reference, so the same lambda writes the receipt first and the fee after m
        // has been changed.
        const auto gravaCaixa = [&] {
            insere(
                [&] {
                    QVariantMap v = ValoresCaixa(m, sessao_);
                    v["CODIGO"] = NovoCodigo("CAIXA", caixa_);
                    c_->caixa.Executa(v);
                    return 0;
                },
                caixa_);
        };
        gravaCaixa();
        if (!c_->taxas.contains(b.Forma))
            c_->taxas[b.Forma] =
                data::ExecScalar(conn, QStringLiteral("SELECT TAXA FROM FORMA_PAGAMENTO WHERE CODIGO = :F"),
                                 {{"F", b.Forma}})
                    .toDouble();
        const qint64 tarifa = ValorDoPercentual(c_->taxas[b.Forma], b.Recebido);
        if (tarifa > 0) {
            if (c_->planoTaxa < 0)
                c_->planoTaxa = data::ExecScalar(conn,
                                                 QStringLiteral("SELECT ID_PLANO_TAXA_CARTAO FROM EMPRESA "
                                                                "WHERE CODIGO = :E"),
                                                 {{"E", sessao_.Empresa}})
                                    .toInt();
            // The fee reuses the receipt's movement as a pure outflow: without zeroing Entrada the
            // received amount would enter the cash a second time.
            m.Entrada = 0;
            m.Saida = tarifa;
            m.Historico = b.NomePessoa + QStringLiteral(" - TAXA CARTÃO");
            m.Plano = c_->planoTaxa;
            gravaCaixa();
        }
    }

    // the title from all its receipts, as TServicoTitulos::RecalculaTitulo writes it
    QSqlQuery& s = c_->somas.Executa({{"T", b.Titulo}});
    qint64 valor = 0, juros = 0, desconto = 0, recebido = 0;
    int quantidade = 0;
    QDate ultima;
    if (data::ProximaLinha(s)) {
        valor = s.value(0).toLongLong();
        juros = s.value(1).toLongLong();
        desconto = s.value(2).toLongLong();
        recebido = s.value(3).toLongLong();
        quantidade = s.value(4).toInt();
        ultima = s.value(5).toDate();
    }
    s.finish();
    // The receipt count is passed separately because receipts that add up to zero are not the same
    // as having no receipts.
    const TSaldoTitulo saldo = SaldoTitulo(valor, recebido, juros, desconto, quantidade > 0);
    c_->titulo.Executa({{"D", br::Reais(desconto)},
                        {"J", br::Reais(juros)},
                        {"R", br::Reais(recebido)},
                        {"V", br::Reais(saldo.Restante)},
                        {"U", ultima},
                        {"S", saldo.Situacao},
                        {"USUARIO", sessao_.Usuario ? QVariant(sessao_.Usuario) : QVariant()},
                        {"T", b.Titulo}});
    // Comes last, when the title's row already holds its new balance and situation.
    if (saldo.Situacao == QLatin1String("P") && b.Saldo() >= 2)
        res.Compensacao = TServicoBaixas(sessao_).Renegocia(b);
    return res;
}

} // namespace qelt::finance
