/*
 * Records a range of voided note numbers in the database and looks after the XML files that go
 * with it. Proposta and Numero serve the input: one fills in the starting values, the other turns
 * typed text into a number or throws. GravaInutilizacao then brings each number of the range to
 * its stored state in one transaction. The two file methods are independent of the database.
 */
#include "nfce/InutilizacaoNFCe.h"
#include "platform/os/GravacaoArquivo.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::nfce {

QString TServicoInutilizacaoNFCe::MensagemJustificativa() {
    return QStringLiteral("Justificativa de Inutilização deve ter mais de 15 caracteres!");
}

QString TServicoInutilizacaoNFCe::MensagemSucesso() {
    return QStringLiteral("Inutilizado com sucesso!");
}

QString TServicoInutilizacaoNFCe::JustificativaPadrao() {
    return QStringLiteral("QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO");
}

// The number goes in twice, as first and last of the range, so the proposal covers a single
// number: "120" gives 120 to 120.
TPropostaInutilizacaoNFCe TServicoInutilizacaoNFCe::Proposta(const QDate& hoje, const QString& serie,
                                                             const QString& numero) {
    return {QString::number(hoje.year()).rightJustified(4, u'0'),
            QStringLiteral("65"),
            serie.trimmed(),
            numero.trimmed(),
            numero.trimmed(),
            JustificativaPadrao()};
}

// Empty text and "12,5" are refused; the message quotes the text as typed, before trimming.
int TServicoInutilizacaoNFCe::Numero(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return n;
}

void TServicoInutilizacaoNFCe::GravaInutilizacao(const QString& serie, int inicial, int final,
                                                 const QDate& dia) {
    if (final < inicial) return;
    const QString s = serie.trimmed();
    data::TConnection& banco = sessao_.Banco();
    // One transaction spans the range: if number 102 of 100 to 102 fails, the exception leaves
    // before Commit, which covers 100 and 101 too.
    data::TTransactionGuard guarda(banco);
    for (int numero = inicial; numero <= final; ++numero) {
        data::TQuery nota(&banco);
        nota.SetSQL(QStringLiteral("select VM.* from NFCE_MASTER vm where VM.fkempresa=:id and "
                                   "vm.numero=:nume  and vm.serie=:serie"));
        nota.ParamByName(QStringLiteral("id")).SetAsInteger(sessao_.Empresa);
        nota.ParamByName(QStringLiteral("nume")).SetAsInteger(numero);
        nota.ParamByName(QStringLiteral("serie")).SetAsString(s);
        nota.Open();
        if (!nota.IsEmpty()) {
            const int codigo = nota.FieldByName(QStringLiteral("CODIGO")).AsInteger();
            const QString situacao = nota.FieldByName(QStringLiteral("SITUACAO")).AsString();
            // What the authority authorised, cancelled or denied stays so, with its items.
            if (situacao == QLatin1String("T") || situacao == QLatin1String("C") ||
                situacao == QLatin1String("X"))
                continue;
            // With 10 transmitted, 11 recorded and 12 not stored, 10 is skipped, 11 is marked here
            // and 12 is inserted below.
            dfe::GravaNFCeInutilizada(banco, codigo);
            continue;
        }
        dfe::InsereNFCeInutilizada(banco, sessao_.Empresa, numero, s, dia);
    }
    guarda.Commit();
}

bool TServicoInutilizacaoNFCe::RemoveRespostaInutilizacao(const QString& pasta, const QString& id) {
    // The file is named by the digits alone. An id of just "ID" leaves nothing and returns false,
    // as does a file that does not exist.
    const QString digitos = id.startsWith(QLatin1String("ID")) ? id.mid(2) : id;
    if (pasta.isEmpty() || digitos.isEmpty()) return false;
    const QString arquivo = QDir(pasta).filePath(digitos + QStringLiteral("-inu.xml"));
    return QFile::exists(arquivo) && QFile::remove(arquivo);
}

void TServicoInutilizacaoNFCe::GuardaProcessado(const QString& arquivo, const QString& xml) {
    // Blank XML returns before any write, so a file already at that path is not replaced by an
    // empty one.
    if (arquivo.isEmpty() || xml.trimmed().isEmpty()) return;
    os::GravarArquivo(arquivo, xml.toUtf8(), os::TGravacaoArquivo::CriaPasta);
}

} // namespace qelt::nfce
