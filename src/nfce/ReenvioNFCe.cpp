// The resend of stored NFC-e notes from the list: rebuild, local rules, send, the answer recorded.
#include "nfce/ReenvioNFCe.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "dfe/nfce/ServicoNFCe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "nfce/RecalculaNFCe.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::nfce {

namespace fn = qelt::fiscal::nfe;

namespace {

// Reads the whole row into a map keyed by field name, so a caller can pick columns after the query
// is gone. A code with no row gives an empty map, which ReenviaNFCe tests before going on.
QVariantMap linhaReenvioNFCe(data::TConnection& banco, int codigo) {
    data::TQuery q(&banco);
    q.SetSQL(QStringLiteral("SELECT * FROM NFCE_MASTER WHERE CODIGO = :C"));
    q.ParamByName(QStringLiteral("C")).Value = codigo;
    q.Open();
    QVariantMap r;
    if (q.Eof()) return r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
    return r;
}

// A CPF of zeros stands for no buyer: it is not kept.
QVariant cpfReenvioNFCe(const QVariant& cpf) {
    // Two spellings are matched after trimming and become an empty string. Any other value, a null
    // included, goes back exactly as it was read.
    const QString t = cpf.toString().trimmed();
    if (t == QLatin1String("00000000000") || t == QLatin1String("000.000.000-00")) return QString();
    return cpf;
}

// The text is built from the send's answer: a cStat of 204 reads "Retorno:204 - " and then the
// reason. The unrecognised answer in ReenviaNFCe builds its own text from Retorno() instead.
QString retornoReenvioNFCe(fn::TVizeNFe& comp) {
    return QStringLiteral("Retorno:") + QString::number(comp.WebServices().Enviar().cStat()) +
           QStringLiteral(" - ") + comp.WebServices().Enviar().xMotivo();
}

} // namespace

void MontaNFCe(core::TSessao sessao, fn::TVizeNFe& comp, int codigo) {
    const QVariantMap m = linhaReenvioNFCe(sessao.Banco(), codigo);
    // a cancelled sale's note the authority never took is a number to void, not a note to send
    if (m.value(QStringLiteral("SITUACAO")).toString().trimmed() == QLatin1String("G") &&
        data::ExecScalar(sessao.Banco(),
                         QStringLiteral("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V"),
                         {{QStringLiteral("V"), m.value(QStringLiteral("FK_VENDA"))}})
                .toString()
                .trimmed() == QLatin1String("C"))
        throw Exception(QStringLiteral("A venda da NFC-e nº %1 foi cancelada: a nota não é enviada. "
                                       "Inutilize o número (F3 Inutilizar).")
                            .arg(m.value(QStringLiteral("NUMERO")).toInt()));
    const QString chave = m.value(QStringLiteral("CHAVE")).toString().trimmed();
    dfe::TServicoNFCe nfce(sessao);
    // Index 34 is the 35th character. The size test must come first, so that a blank or short key
    // goes to the online branch and is not read past its end.
    if (chave.size() >= 35 && chave.at(34) == u'9') {
        // the row's date and time are the shop's wall clock, not the machine's
        const QDateTime emissao(m.value(QStringLiteral("DATA_EMISSAO")).toDate(),
                                m.value(QStringLiteral("HORA_EMISSAO")).toTime(), sessao.Agora().timeZone());
        nfce.PreencheNFCe(comp, codigo, QStringLiteral("OFF"), emissao);
    } else {
        // An online note is dated now, not with its stored date. gravaAutorizada later takes that
        // new date from the component back to the row.
        nfce.PreencheNFCe(comp, codigo, QStringLiteral("ON"), sessao.Agora());
    }
}

QString ChaveDaDuplicidadeNFCe(const QString& motivoConsulta, const QString& motivoEnvio) {
    QString chave;
    const qsizetype a = motivoConsulta.indexOf(u'[');
    // For "Dup [351]" a is 4 and b is 8, so mid(5, 3) gives "351". A bracket that never closes
    // makes b -1 and leaves the key empty.
    if (a >= 0) {
        const qsizetype b = motivoConsulta.indexOf(u']', a + 1);
        if (b > a) chave = motivoConsulta.mid(a + 1, b - a - 1);
    }
    // Blank covers empty brackets too: "[]" in the query's reason still lets the send's reason be
    // tried.
    if (chave.trimmed().isEmpty()) {
        const QString marca = QStringLiteral("[chNFe:");
        const qsizetype a2 = motivoEnvio.indexOf(marca);
        if (a2 >= 0) {
            const qsizetype inicio = a2 + marca.size();
            const qsizetype b2 = motivoEnvio.indexOf(u']', inicio);
            // A missing "]" gives -1 and fails the first test. A 44-digit key fits the limit; a
            // longer text is dropped whole, not cut to size.
            if (b2 >= inicio && b2 - inicio <= 45) chave = motivoEnvio.mid(inicio, b2 - inicio);
        }
    }
    return chave.trimmed();
}

QString ChaveDoXmlNFCe(const QString& xml) {
    const qsizetype i = xml.indexOf(QStringLiteral("Id=\""));
    if (i < 0) return {};
    // Seven skips the four characters of Id=" and the three of "NFe". When fewer than 44
    // characters follow, mid returns what is left, so the result may be shorter than a key.
    return xml.mid(i + 7, 44);
}

bool TServicoReenvioNFCe::PodeReenviar(const QString& situacao) {
    const QString s = situacao.trimmed();
    return s == QLatin1String("O") || s == QLatin1String("G") || s == QLatin1String("D");
}

// The left join keeps a note without a sale, whose FK_VENDA then reads as 0 and lets it pass. If
// the sale's row is gone, the flag reads as empty and the note is refused unless its key is an
// offline one.
QString TServicoReenvioNFCe::NaoReenviavel(int codigo) const {
    const QVariantMap m =
        data::ExecRow(sessao_.Banco(),
                      "SELECT m.NUMERO, m.CHAVE, m.FK_VENDA, v.FLAG_NFCE FROM NFCE_MASTER m "
                      "LEFT JOIN VENDAS_MASTER v ON v.CODIGO = m.FK_VENDA WHERE m.CODIGO = :C",
                      {{"C", codigo}});
    const int venda = m.value(QStringLiteral("FK_VENDA")).toInt();
    const QString chave = m.value(QStringLiteral("CHAVE")).toString().trimmed();
    // A note of its own (no sale), an issued offline note (it went to the customer and must
    // reach the authority) or the note a sale was concluded with; never an attempt that a sale
    // left behind when it stayed open or was finished without a note.
    if (venda <= 0 || (chave.size() == 44 && chave.at(34) == u'9') ||
        m.value(QStringLiteral("FLAG_NFCE")).toString() == QLatin1String("S"))
        return {};
    return QStringLiteral("NFC-e nº %1 não enviada: a venda %2 não foi concluída com esta nota. Conclua a "
                          "venda pela tela de venda ou inutilize o número.")
        .arg(m.value(QStringLiteral("NUMERO")).toString())
        .arg(venda);
}

// Works in two steps, each in its own transaction. ReenviaNFCe calls it first with completa false,
// which commits the protocol and the XML, then with true for the full closing. The authority's
// answer is therefore already stored if the second step raises.
void TServicoReenvioNFCe::gravaAutorizada(fn::TVizeNFe& comp, int codigo, bool completa) {
    data::TConnection& banco = sessao_.Banco();
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    const QVariant cpf = cpfReenvioNFCe(linhaReenvioNFCe(banco, codigo).value(QStringLiteral("CPF_NOTA")));
    if (!completa) {
        data::TTransactionGuard g(banco);
        dfe::GravaProtocoloNFCe(banco, codigo, nota.NFe().procNFe.nProt, nota.XMLOriginal(), cpf);
        g.Commit();
        return;
    }
    // Taken from the component, because an online note was given a new date when it was rebuilt.
    const QDateTime emissao = nota.NFe().Ide.dEmi;
    {
        data::TTransactionGuard g(banco);
        // mid(3) drops the "NFe" prefix of the ID and leaves the bare key.
        dfe::GravaNFCeAutorizadaReenvio(
            banco,
            {codigo, 0, nota.NFe().infNFe.ID.mid(3), nota.NFe().procNFe.nProt, nota.XMLOriginal(), emissao},
            cpf);
        // Runs inside the same transaction as the note's closing: if the stock update raises, the
        // Commit below is not reached for either of them.
        registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscalEmpresa(QStringLiteral("NFCE"), codigo,
                                                                         QStringLiteral("S"));
        g.Commit();
    }
    // the file is a copy of the row: a failure is a warning, and the list writes it again
    comp.GravarCopia([&nota] { nota.GravarXML(); });
}

// The two flags choose what is taken from the component: comDocumento the key, protocol and XML,
// comDatas the issue date. They are passed on with the structure, in which the parts not asked for
// stay empty.
void TServicoReenvioNFCe::gravaResposta(fn::TVizeNFe& comp, int codigo, const QString& situacao,
                                        bool comDocumento, bool comDatas) {
    data::TConnection& banco = sessao_.Banco();
    fn::NotaFiscal& nota = comp.NotasFiscais().Items(0);
    dfe::TFechamentoNFCe f{codigo, 0, {}, {}, {}, {}};
    if (comDocumento) {
        f.Chave = nota.NFe().infNFe.ID.mid(3);
        f.Protocolo = nota.NFe().procNFe.nProt;
        f.XML = nota.XMLOriginal();
    }
    if (comDatas) f.Emissao = nota.NFe().Ide.dEmi;
    data::TTransactionGuard g(banco);
    dfe::GravaRespostaNFCe(banco, f, situacao, comDocumento, comDatas);
    g.Commit();
}

// Works on the XML still stored in the row, so the caller first records the duplicate with
// comDocumento false, which hands over no document from the component.
void TServicoReenvioNFCe::corrigeChaveDuplicada(fn::TVizeNFe& comp, int codigo) {
    data::TConnection& banco = sessao_.Banco();
    const QString xml = linhaReenvioNFCe(banco, codigo).value(QStringLiteral("XML")).toString();
    const QString antiga = ChaveDoXmlNFCe(xml);
    const QString nova = ChaveDaDuplicidadeNFCe(comp.WebServices().Consulta().XMotivo(),
                                                comp.WebServices().Enviar().xMotivo());
    // Neither reason named a key: the row stays as gravaResposta left it.
    if (nova.isEmpty()) return;
    QString novoXml = xml;
    // Replaces each occurrence of the old key, not just the Id. The test is needed because
    // QString::replace with an empty search text would insert the new key between all the
    // characters.
    if (!antiga.isEmpty()) novoXml.replace(antiga, nova);
    data::TTransactionGuard g(banco);
    dfe::GravaChaveXMLNFCe(banco, codigo, nova, novoXml);
    g.Commit();
}

// Checks the row, rebuilds the note, sends it and records the answer. Enviada false with no
// message means a missing row or a situation that is not resent; with a message, it was refused
// before sending.
TResultadoReenvioNFCe TServicoReenvioNFCe::ReenviaNFCe(fn::TVizeNFe& comp, int codigo, bool todos) {
    TResultadoReenvioNFCe r;
    const QVariantMap m = linhaReenvioNFCe(sessao_.Banco(), codigo);
    r.Situacao = m.value(QStringLiteral("SITUACAO")).toString().trimmed();
    if (m.isEmpty() || !PodeReenviar(r.Situacao)) return r;
    if (const QString motivo = NaoReenviavel(codigo); !motivo.isEmpty()) {
        r.Mensagens << motivo;
        return r;
    }
    // Comes after the refusals, so a refused note is not recalculated, and before MontaNFCe, which
    // builds the note from the row.
    RecalculaNFCe(sessao_, codigo);
    // The component is reused from note to note, and both recording methods read Items(0), so the
    // note before must be gone.
    comp.NotasFiscais().Clear();
    MontaNFCe(sessao_, comp, codigo);
    const QString erros = dfe::TServicoEmissaoNFCe::ValidaRegrasNFCe(comp);
    if (!erros.isEmpty()) {
        r.Mensagens << erros;
        return r;
    }
    // Set before the call, so a timeout or a rejection also counts as sent.
    r.Enviada = true;
    comp.LimparFalhasGravacao();
    bool semResposta = false;
    QString texto;
    try {
        if (comp.Enviar(QStringLiteral("1"), false, true, false)) {
            // A true result from Enviar is not yet an authorisation: the status decides whether
            // the second recording step runs and the situation becomes "T".
            const bool autorizada = comp.WebServices().Enviar().cStat() == 100;
            gravaAutorizada(comp, codigo, false);
            if (autorizada) {
                gravaAutorizada(comp, codigo, true);
                r.Situacao = QStringLiteral("T");
                if (!todos) r.Mensagens << QStringLiteral("NFCe transmitido com sucesso!");
                r.Mensagens << dfe::AvisosArquivosNFCe(comp);
            } else {
                // an answer other than 100 is no authorisation: the row keeps its situation
                r.Mensagens << retornoReenvioNFCe(comp);
            }
            return r;
        }
        texto = QStringLiteral("Falha no envio");
    } catch (const fiscal::EVizeDFeExceptionTimeOut& e) {
        // Among the exceptions only a timeout sets this flag, so DespachaRespostaNFCe can tell a
        // missing answer from a failure that has just a text.
        semResposta = true;
        texto = e.Message();
    } catch (const Exception& e) {
        texto = e.Message();
    }
    const int envio = comp.WebServices().Enviar().cStat();
    const int retorno = comp.WebServices().Retorno().cStat();
    // Read before DespachaRespostaNFCe works on the same component, so the choice in the Duplicada
    // case rests on the send's own codes. Either source is enough.
    const bool chaveDuplicada = envio == 563 || envio == 206 || retorno == 563 || retorno == 206;
    switch (dfe::DespachaRespostaNFCe(comp, semResposta, texto)) {
    case dfe::TDesfechoNFCe::Autorizada:
        gravaAutorizada(comp, codigo, false);
        gravaAutorizada(comp, codigo, true);
        r.Situacao = QStringLiteral("T");
        if (!todos) r.Mensagens << QStringLiteral("NFCe transmitido com sucesso!");
        r.Mensagens << dfe::AvisosArquivosNFCe(comp);
        return r;
    case dfe::TDesfechoNFCe::Cancelada:
        gravaResposta(comp, codigo, QStringLiteral("C"), true, true);
        r.Situacao = QStringLiteral("C");
        break;
    case dfe::TDesfechoNFCe::Denegada:
        gravaResposta(comp, codigo, QStringLiteral("X"), true, false);
        r.Situacao = QStringLiteral("X");
        break;
    case dfe::TDesfechoNFCe::Duplicada:
        r.Situacao = QStringLiteral("D");
        // With one of those codes the component's document is stored with the situation. Otherwise
        // just the situation and date are written, and the stored XML is then corrected with the
        // key the answer names.
        if (chaveDuplicada) {
            gravaResposta(comp, codigo, QStringLiteral("D"), true, true);
        } else {
            gravaResposta(comp, codigo, QStringLiteral("D"), false, true);
            corrigeChaveDuplicada(comp, codigo);
        }
        break;
    default:
        // Nothing is recorded here: the row and r.Situacao keep the situation read at the start.
        if (!todos)
            r.Mensagens << QStringLiteral("Retorno:") + QString::number(retorno) + QStringLiteral(" - ") +
                               comp.WebServices().Retorno().xMotivo() + QStringLiteral("\r\nErro: ") + texto;
        return r;
    }
    // Reached by the cancelled, denied and duplicate outcomes, and shown even in an all-notes run.
    r.Mensagens << retornoReenvioNFCe(comp);
    return r;
}

QList<TResultadoReenvioNFCe> TServicoReenvioNFCe::ReenviaTodas(fn::TVizeNFe& comp,
                                                               const QList<int>& codigos) {
    QList<TResultadoReenvioNFCe> r;
    // Gives one result for each code, in the same order, skipped notes included. An exception is
    // not caught here: it ends the run, while notes recorded earlier stay committed.
    for (int codigo : codigos)
        r << ReenviaNFCe(comp, codigo, true);
    return r;
}

} // namespace qelt::nfce
