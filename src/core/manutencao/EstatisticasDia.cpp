#include "core/manutencao/EstatisticasDia.h"

#include "platform/data/Chaves.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"

#include <QThreadPool>

namespace qelt::core {

namespace {

const QString kTarefa = QStringLiteral("ESTATISTICAS");

bool existeTarefa(data::TConnection& conexao) {
    return data::ExecScalar(conexao, QStringLiteral("SELECT COUNT(*) FROM MANUTENCAO_DIA WHERE TAREFA = :T"),
                            {{QStringLiteral("T"), kTarefa}})
               .toInt() > 0;
}

// The day's claim, committed before the work: a run that fails half-way is not repeated by every
// terminal that starts after it.
bool reivindicaDia(data::TConnection& conexao, const QDate& hoje) {
    try {
        data::TTransactionGuard guarda(conexao);
        bool minha =
            data::ExecStatement(conexao,
                                QStringLiteral("UPDATE MANUTENCAO_DIA SET DIA = :HOJE WHERE TAREFA = :T "
                                               "AND DIA IS DISTINCT FROM :HOJE"),
                                {{QStringLiteral("HOJE"), hoje}, {QStringLiteral("T"), kTarefa}}) > 0;
        // the row the schema brings, deleted by hand: made again by this claim
        if (!minha && !existeTarefa(conexao)) {
            data::ExecStatement(conexao,
                                QStringLiteral("INSERT INTO MANUTENCAO_DIA (TAREFA, DIA) VALUES (:T, :HOJE)"),
                                {{QStringLiteral("T"), kTarefa}, {QStringLiteral("HOJE"), hoje}});
            minha = true;
        }
        guarda.Commit();
        return minha;
    } catch (const data::EDatabaseError& e) {
        // another terminal's claim of the same day came first
        if (data::EhConflitoAtualizacao(e)) return false;
        data::TTransactionGuard leitura(conexao);
        if (existeTarefa(conexao)) return false; // its INSERT of the missing row won
        throw;
    }
}

} // namespace

bool AtualizaEstatisticasDoDia(data::TConnection& conexao, const QDate& hoje) {
    if (!reivindicaDia(conexao, hoje)) return false;
    data::AtualizaEstatisticas(conexao);
    return true;
}

void AtualizaEstatisticasDoDiaEmSegundoPlano(QThreadPool& tarefas, const data::TConnectionParams& banco,
                                             const QDate& hoje) {
    tarefas.start([banco, hoje] {
        try {
            const auto conexao = data::AbreConexaoPropria(banco, QStringLiteral("estatisticas-dia"));
            AtualizaEstatisticasDoDia(*conexao, hoje);
        } catch (const std::exception& e) {
            // only the plans wait for fresher statistics; the work of the day goes on
            qWarning("estatísticas do dia não recalculadas: %s", e.what());
        }
    });
}

} // namespace qelt::core
