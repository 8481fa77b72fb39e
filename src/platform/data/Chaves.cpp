/*
 * Draws keys from database generators and repeats work lost to other connections. Single keys and
 * blocks share one reservation routine, which moves a lagging generator forward. Since another
 * connection can still take a key first, the insert helper draws again on a duplicate. Whole units
 * of work are repeated separately, on update conflicts or a lost connection.
 */
#include "platform/data/Chaves.h"

#include "platform/data/Query.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace qelt::data {

namespace {

// Identifiers cannot be bound as SQL parameters and are placed in the statement text, so their
// form is checked first; "codigo" in lower case raises.
void confere(const QString& nome) {
    static const QRegularExpression identificador(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    if (!identificador.match(nome).hasMatch())
        throw EDatabaseError(QStringLiteral("Nome inválido para o banco: ") + nome);
}

} // namespace

bool EhConflitoAtualizacao(const EDatabaseError& e) {
    if (e.NativeCode() == QLatin1String("-913")) return true;
    // SQLCODE -901 covers other errors too, so the server's text decides.
    return e.NativeCode() == QLatin1String("-901") &&
           e.TextoServidor().contains(QLatin1String("lock conflict"), Qt::CaseInsensitive);
}

qint64 ProximoValor(TConnection& conn, const QString& gerador) {
    confere(gerador);
    return ExecScalar(conn, QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(gerador))
        .toLongLong();
}

int ProximaChave(TConnection& conn, const QString& gerador, const QString& tabela, const QString& campo) {
    return ReservaChaves(conn, gerador, tabela, 1, campo);
}

int ReservaChaves(TConnection& conn, const QString& gerador, const QString& tabela, int quantas,
                  const QString& campo) {
    confere(gerador);
    confere(tabela);
    confere(campo);
    quantas = std::max(1, quantas);
    // GEN_ID returns the value after the step, which is the last key of the block: from 100, a
    // step of 10 gives 110 and the block 101 to 110.
    const auto salta = [&](qint64 passo) {
        return ExecScalar(
                   conn,
                   QStringLiteral("SELECT GEN_ID(%1, CAST(:PASSO AS BIGINT)) FROM RDB$DATABASE").arg(gerador),
                   {{"PASSO", passo}})
            .toLongLong();
    };
    qint64 ultima = salta(quantas);
    // an indexed probe: a key at or past the block means the generator is behind the table
    const bool atras =
        ExecScalar(conn,
                   QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM "
                                  "%1 WHERE %2 >= :A)")
                       .arg(tabela, campo),
                   {{"A", ultima - quantas + 1}})
            .toInt() > 0;
    if (atras) {
        // With ultima 110, quantas 10 and a largest key of 250, the step is 150: the generator
        // reaches 260 and the block is 251 to 260. The lower bound of quantas keeps the generator
        // from moving back if the largest key is smaller.
        const qint64 maior =
            ExecScalar(conn, QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(campo, tabela))
                .toLongLong();
        // a block past the largest key, shared by every connection drawing from it
        ultima = salta(std::max<qint64>(quantas, maior - ultima + quantas));
    }
    return static_cast<int>(ultima - quantas + 1);
}

int TChavesEmBloco::Toma(int quantas) {
    // The initial values 1 and 0 mean an empty block, so the first call draws. While keys remain,
    // quantas is ignored.
    if (proxima_ > ultima_) {
        quantas = std::max(1, quantas);
        proxima_ = ReservaChaves(conn_, gerador_, tabela_, quantas, campo_);
        ultima_ = proxima_ + quantas - 1;
    }
    return proxima_++;
}

int InsereComGerador(TConnection& conn, const QString& gerador, const QString& tabela, const QString& campo,
                     const std::function<void(int)>& insere) {
    // insere may run up to six times, each with a new key, and must let the key violation escape
    // to be repeated. Other database errors pass through at once.
    for (int tentativa = 0;; ++tentativa) {
        const int chave = ProximaChave(conn, gerador, tabela, campo);
        try {
            insere(chave);
            return chave;
        } catch (const EDatabaseError& e) {
            if (!e.IsKeyViolation()) throw;
            if (tentativa >= 5)
                throw EConflitoConcorrente(
                    QStringLiteral("Não foi possível obter uma chave livre em %1 após %2 tentativas: %3")
                        .arg(tabela)
                        .arg(tentativa + 1)
                        .arg(e.Message()),
                    e.NativeCode());
        }
    }
}

void RepeteEmConflito(TConnection& conn, const std::function<void()>& unidade, int tentativas) {
    // Only whoever opened the transaction can repeat everything in it, so a conflict here goes up
    // to the outer unit.
    if (conn.InTransaction()) {
        unidade();
        return;
    }
    // Counts for the whole call: after three reopenings, a further loss is raised.
    int reaberturas = 0;
    for (int tentativa = 1;; ++tentativa) {
        try {
            unidade();
            return;
        } catch (const EConflitoConcorrente&) {
            // This type derives from EDatabaseError and must be caught first; otherwise a failure
            // already given up inside would be repeated.
            throw;
        } catch (const ECommitIncerto&) {
            // The commit may have taken effect, and repeating the unit could store its work twice.
            throw;
        } catch (const EDatabaseError& e) {
            // the server went away before the unit committed: nothing of it was kept
            if (e.ConexaoPerdida() && ++reaberturas <= 3) {
                conn.Reabre();
                // Cancels the loop's increment, so a reopening does not use up a conflict attempt.
                --tentativa;
                continue;
            }
            if (!EhConflitoAtualizacao(e)) throw;
            // With 8 attempts, the eighth conflict raises. The pauses before that grow from 5 to
            // 19 ms after the first to 35 to 133 ms after the seventh.
            if (tentativa >= tentativas) {
                qWarning("Conflito de atualização após %d tentativas: %s", tentativas,
                         qUtf8Printable(e.TextoServidor()));
                throw EConflitoConcorrente(
                    QStringLiteral(
                        "Outro terminal alterou os mesmos dados ao mesmo tempo; a operação não foi "
                        "gravada após %1 tentativas. Tente novamente.")
                        .arg(tentativas),
                    e.NativeCode());
            }
            // apart in time, so the same two do not meet again at once
            QThread::msleep(QRandomGenerator::global()->bounded(5u, 20u) * static_cast<unsigned>(tentativa));
        }
    }
}

} // namespace qelt::data
