// Sending notes: authorisation, receipt polling, rejections, time-outs and limits.
#include "NFeWsTeste.h"

#include "fiscal/nfe/ws/WebServices.h"

#include <QFileInfo>
#include <zlib.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Unpacks one gzip stream held whole in memory. 16 added to MAX_WBITS makes zlib expect the gzip
// header and trailer instead of the zlib ones. A buffer of 16384 bytes is filled and drained until
// inflate stops answering Z_OK, so the size of the result need not be known beforehand.
QByteArray InflarGZip(const QByteArray& dados) {
    z_stream z{};
    inflateInit2(&z, 16 + MAX_WBITS);
    // zlib declares its input pointer without const, though inflate does not write through it; the
    // cast leaves the caller's array unchanged.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    QByteArray saida;
    char buf[16384];
    int r = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so the difference is what this round produced. A
        // last round that fills 100 bytes leaves 16284 free and appends 100.
        saida.append(buf, qsizetype(sizeof buf - z.avail_out));
    } while (r == Z_OK);
    inflateEnd(&z);
    // Z_STREAM_END means the stream was complete and its checksum matched. Truncated or damaged
    // data ends the loop with another code, and the partial text is dropped for an empty array,
    // which then fails the caller's startsWith check.
    return r == Z_STREAM_END ? saida : QByteArray();
}

// Runs the call and returns the message of the component's exception. When nothing is thrown it
// returns a marker that matches no expected message, so a comparison fails visibly. Exceptions of
// other types pass through and fail the test on their own.
QString MensagemDoEnvioNFe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVizeDFeException& e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

TEST(NFeEnvio, LoteAssincronoConsultadoAteProcessadoEAutorizado) {
    TAmbienteNFe t;
    // Each code answers one receipt query: still processing twice, then processed. Three queries
    // are therefore expected, well inside the five attempts set below.
    t.ScriptAssincrono({105, 105, 104});
    TWebServicesConf& ws = t.comp.Configuracoes().WebServices();
    ws.SetTentativas(5);
    ws.SetIntervaloTentativas(200); // never below a second
    ws.AguardarConsultaRet = 2500;
    t.comp.Configuracoes().Arquivos().SepararPorModelo = true;
    NotaFiscal& n = t.NovaNota();
    // Taken before sending, because the component's waits move this clock and the difference is
    // the total time waited.
    const QDateTime inicio = t.relogio.Agora();

    ASSERT_TRUE(t.comp.Enviar(1234, false));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    EXPECT_EQ(t.aut.Pedidos("nfeAutorizacaoLote").size(), 1);
    EXPECT_EQ(t.aut.Pedidos("nfeRetAutorizacaoLote").size(), 3);
    // The wait before the first query is 2500 ms; the two further queries are each preceded by the
    // interval, whose 200 ms were raised to 1000. That makes 2500 + 2000 = 4500 ms.
    EXPECT_EQ(inicio.msecsTo(t.relogio.Agora()), 2500 + 2 * 1000);
    // The three polls share one stNFeRetRecepcao entry: the state goes back to idle after the
    // polling as a whole, not between queries.
    EXPECT_EQ(t.estados, (QList<TStatusVIZeNFe>{stNFeRecepcao, stIdle, stNFeRetRecepcao, stIdle}));

    const QByteArray lote = t.aut.Pedidos("nfeAutorizacaoLote").first().dados;
    EXPECT_TRUE(
        lote.startsWith("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1234"
                        "</idLote><indSinc>0</indSinc><NFe xmlns"))
        << lote.left(200).constData();
    EXPECT_TRUE(n.Confirmada());
    // The script numbers protocols by the position of the note in the batch, so the first and sole
    // note gets the ending 0001.
    EXPECT_EQ(n.NFe().procNFe.nProt, QStringLiteral("135260000000001"));
    EXPECT_TRUE(n.XMLOriginal().contains(QStringLiteral("<nfeProc versao=\"4.00\"")));
    // The file in the sent folder must hold the note joined with its protocol, which is why it is
    // checked against the procNFe schema and not the plain note schema.
    const QString arquivo = n.CalcularNomeArquivoCompleto();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/NFe/") + n.NumID() + QStringLiteral("-nfe.xml")));
    EXPECT_TRUE(ValidoPL(LerTexto(arquivo).toUtf8(), QStringLiteral("procNFe_v4.00.xsd")));
    // The exchange with the authorisation service is filed under the batch number 1234, the
    // receipt query and its answer under the receipt number from the scripted reply.
    for (const char* nome :
         {"1234-env-lot.xml", "1234-rec.xml", "351000000000123-ped-rec.xml", "351000000000123-pro-rec.xml"})
        EXPECT_TRUE(QFileInfo::exists(t.Pasta(QStringLiteral("docs/")) + QLatin1String(nome))) << nome;
    EXPECT_TRUE(t.log.contains(QStringLiteral("Inicio TNFeRetRecepcao")));
}

TEST(NFeEnvio, NFCeSincronaNumaSoChamadaComNfeProcGravado) {
    TAmbienteNFe t(moNFCe);
    t.aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap& p) {
        TRespostaSoap r;
        // Key and digest are read back from the request, since the component compares the digest
        // in the protocol with that of its own note and would refuse an invented one.
        const QString chave = ChavesDoLote(p.dados).value(0);
        r.corpo = RetornoSincrono(104, ProtocoloNFe(chave, DigestsDoLote(p.dados).value(0), 100,
                                                    QStringLiteral("135260000000555")));
        return r;
    });
    NotaFiscal& n = t.NovaNota(77);
    // The third argument asks for the synchronous mode; it shows in the request as indSinc 1,
    // against 0 in the asynchronous test.
    ASSERT_TRUE(t.comp.Enviar(QStringLiteral("1"), false, true));
    EXPECT_TRUE(t.SemFalhasDeEsquema());
    EXPECT_EQ(t.aut.Pedidos().size(), 1); // no receipt query
    EXPECT_TRUE(t.aut.Pedidos().first().dados.contains("<idLote>1</idLote><indSinc>1</indSinc>"));
    EXPECT_EQ(t.comp.WebServices().Enviar().Protocolo(), QStringLiteral("135260000000555"));
    EXPECT_TRUE(n.Confirmada());
    EXPECT_TRUE(
        ValidoPL(LerTexto(n.CalcularNomeArquivoCompleto()).toUtf8(), QStringLiteral("procNFe_v4.00.xsd")));
    EXPECT_TRUE(QFileInfo::exists(t.Pasta(QStringLiteral("docs/1-pro-lot.xml"))));
    // Checked before the second sending below, because estados keeps growing for as long as the
    // environment lives.
    EXPECT_EQ(t.estados, (QList<TStatusVIZeNFe>{stNFeRecepcao, stIdle}));

    // a rejected synchronous note raises the protocol's reason and is left as it was
    t.aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap& p) {
        TRespostaSoap r;
        r.corpo = RetornoSincrono(104, ProtocoloNFe(ChavesDoLote(p.dados).value(0), {}, 539));
        return r;
    });
    // Without this the batch would hold two notes, and the limit of one NFC-e would stop the call
    // before the scripted rejection could arrive.
    t.comp.NotasFiscais().Clear();
    NotaFiscal& rejeitada = t.NovaNota(78);
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(QStringLiteral("1"), false, true); }),
              QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"));
    // Here the status stays 0, unlike the asynchronous case, where a note rejected in its protocol
    // takes over the code.
    EXPECT_EQ(rejeitada.cStat(), 0);
    EXPECT_FALSE(rejeitada.XMLOriginal().contains(QStringLiteral("nfeProc")));
}

TEST(NFeEnvio, RejeicaoDoLoteLevantaMotivoEConsultaTrazProtocoloDaNotaJaAutorizada) {
    // Both duplicate codes must behave alike, each in a fresh environment so that requests and
    // notes of the first round do not count in the second.
    for (int codigo : {204, 539}) {
        TAmbienteNFe t;
        // The batch itself counts as processed (104); the rejection sits in the protocol of the
        // note.
        t.ScriptAssincrono({104}, codigo);
        NotaFiscal& n = t.NovaNota();
        const QString msg = MensagemDoEnvioNFe([&] { t.comp.Enviar(10, false); });
        // A prefix is compared because the reasons differ further on: the text for 204 ends with a
        // receipt number, the one for 539 with the remark on the key.
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Nota(s) não confirmadas:\r\n123->") +
                                   QString::number(codigo) +
                                   QStringLiteral("-Rejeição: Duplicidade de NF-e")))
            << msg.toStdString();
        // the note keeps its signed text and gets only the status
        EXPECT_EQ(n.cStat(), codigo);
        EXPECT_TRUE(n.NFe().procNFe.nProt.isEmpty());
        EXPECT_FALSE(n.XMLOriginal().contains(QStringLiteral("nfeProc")));
        EXPECT_TRUE(n.XMLOriginal().contains(QStringLiteral("<Signature")));

        // the situation of the key settles it: no second sending of the note
        t.ScriptSituacaoAutorizada();
        ASSERT_TRUE(t.comp.Consultar());
        EXPECT_EQ(t.aut.Pedidos("nfeAutorizacaoLote").size(), 1);
        EXPECT_TRUE(n.Confirmada());
        // The number ending in 077 comes from the situation script, which proves that the protocol
        // arrived through the query and not through the sending.
        EXPECT_EQ(n.NFe().procNFe.nProt, QStringLiteral("135260000000077"));
        EXPECT_TRUE(ValidoPL(n.XMLOriginal().toUtf8(), QStringLiteral("procNFe_v4.00.xsd")));
        EXPECT_TRUE(t.SemFalhasDeEsquema());
    }
}

// Code 656 must end the polling at the first answer. Marking the log line as handled does not
// silence the error: the exception is still raised, with the reason alone, while the log line
// carries the ERRO prefix.
TEST(NFeEnvio, ConsumoIndevidoEncerraSemNovaConsultaMesmoComLogTratado) {
    TAmbienteNFe t;
    t.ScriptAssincrono({656});
    t.NovaNota();
    QStringList linhas;
    t.comp.OnGerarLog = [&](const QString& l, bool& tratado) {
        linhas << l;
        tratado = true;
    };
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(11, false); }),
              QStringLiteral("Rejeição: Consumo Indevido"));
    EXPECT_EQ(t.aut.Pedidos("nfeRetAutorizacaoLote").size(), 1);
    EXPECT_TRUE(linhas.contains(QStringLiteral("ERRO: Rejeição: Consumo Indevido")));
}

TEST(NFeEnvio, LoteAindaEmProcessamentoAposUltimaTentativa) {
    TAmbienteNFe t;
    // The last code of the list repeats, so the batch stays in processing however often it is
    // queried.
    t.ScriptAssincrono({105});
    t.comp.Configuracoes().WebServices().SetTentativas(2);
    t.NovaNota();
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(12, false); }), QStringLiteral("Lote em processamento"));
    // With two attempts configured the component gives up after the third query.
    EXPECT_EQ(t.aut.Pedidos("nfeRetAutorizacaoLote").size(), 3);
}

TEST(NFeEnvio, FimDoTempoNaoArquivaComoEnviadaEConsultaAResolve) {
    TAmbienteNFe t;
    // With saving off even the signed note stays off the disk. The test of the lost reply below
    // leaves this setting alone and does find the signed file.
    t.comp.Configuracoes().Arquivos().Salvar = false;
    t.comp.Configuracoes().WebServices().SetTimeOut(3000);
    t.aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap&) {
        TRespostaSoap r;
        r.corpo = RetornoRecibo(103);
        r.atrasoMs = qelt::test::kSemResposta;
        return r;
    });
    NotaFiscal& n = t.NovaNota();
    t.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    // The time-out has its own exception type, so a caller can tell an unknown outcome from a
    // rejection; the handled flag does not suppress it.
    EXPECT_THROW(t.comp.Enviar(13, false), EVizeDFeExceptionTimeOut);
    // an unanswered note is no note sent: nothing in the sent folder, the signed note in memory
    EXPECT_FALSE(QFile::exists(n.CalcularNomeArquivoCompleto()));
    EXPECT_TRUE(n.XMLAssinado().contains(QStringLiteral("<Signature")));
    EXPECT_EQ(t.estados.last(), stIdle);

    // the authority answers the query once it is done with the lost one
    t.comp.Configuracoes().WebServices().SetTimeOut(60000);
    // The authority recorded the batch although its reply was never delivered, so the script can
    // look up the digest there and return a protocol that matches the note in memory.
    t.ScriptSituacaoAutorizada();
    ASSERT_TRUE(t.comp.Consultar());
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(n.NFe().procNFe.nProt, QStringLiteral("135260000000077"));
    EXPECT_EQ(t.aut.Pedidos("nfeAutorizacaoLote").size(), 1);
}

// An empty reply with status 200 says nothing about the fate of the note. It must surface as a
// time-out and leave cStat at 0, so that nobody takes the note for refused.
TEST(NFeEnvio, RespostaPerdidaEhFimDoTempoNuncaRejeicao) {
    TAmbienteNFe t;
    t.aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap&) { return TRespostaSoap{}; }); // 200, nothing
    NotaFiscal& n = t.NovaNota();
    t.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    // Written out instead of EXPECT_THROW because the message is checked too. Another exception
    // type would escape the catch and fail the test.
    try {
        t.comp.Enviar(15, false);
        FAIL() << "sem erro";
    } catch (const EVizeDFeExceptionTimeOut& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao obter resposta do webservice.")));
    }
    EXPECT_EQ(n.cStat(), 0);
    // LerTexto gives a marker for a missing file, so this also proves that the signed note was
    // written.
    EXPECT_TRUE(LerTexto(n.CalcularNomeArquivoCompleto()).contains(QStringLiteral("<Signature")));
}

// Each refusal must come before any traffic, so one check of the request list after the first four
// covers them all. The order matters: the notes and events pile up in the same component, and the
// empty cases have to run first.
TEST(NFeEnvio, LimitesEEntradaRecusadaParamMesmoComLogTratado) {
    TAmbienteNFe t;
    t.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(1, false); }),
              QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    // 51 is the smallest count above the limit of 50.
    for (int i = 0; i < 51; ++i)
        t.NovaNota(200 + i);
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(1, false); }),
              QStringLiteral(
                  "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.EnviarEvento(1); }),
              QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    for (int i = 0; i < 21; ++i)
        t.comp.EventoNFe().Evento.New()->InfEvento.tpEvento = teCCe;
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.EnviarEvento(1); }),
              QStringLiteral(
                  "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
    EXPECT_TRUE(t.aut.Pedidos().isEmpty());

    // the environment of the note must be the configured one
    t.comp.NotasFiscais().Clear();
    // NovaNota sets the test environment and the component is configured for the same, so this one
    // field creates the mismatch.
    t.NovaNota().NFe().Ide.tpAmb = taProducao;
    t.comp.Configuracoes().Arquivos().Salvar = false;
    const QString msg = MensagemDoEnvioNFe([&] { t.comp.WebServices().Envia(QStringLiteral("1")); });
    EXPECT_EQ(msg, QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                  "(Configuracoes.WebServices.Ambiente)"));

    // An NFC-e batch takes a single note, so two are enough here, and the message names the other
    // model.
    TAmbienteNFe nfce(moNFCe);
    nfce.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    nfce.NovaNota(1);
    nfce.NovaNota(2);
    EXPECT_EQ(MensagemDoEnvioNFe([&] { nfce.comp.Enviar(QStringLiteral("1"), false, true); }),
              QStringLiteral(
                  "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"));
    EXPECT_TRUE(nfce.aut.Pedidos().isEmpty());
}

TEST(NFeEnvio, DadosAte512000CaracteresPassamUmAMaisNao) {
    TAmbienteNFe t(moNFCe);
    t.aut.Roteiro("nfeAutorizacaoLote", [](const TPedidoSoap& p) {
        TRespostaSoap r;
        r.corpo =
            RetornoSincrono(104, ProtocoloNFe(ChavesDoLote(p.dados).value(0), DigestsDoLote(p.dados).value(0),
                                              100, QStringLiteral("135260000000555")));
        return r;
    });
    // Batch files are named after the identifier, as 1-pro-lot.xml shows above, and the one used
    // here runs to hundreds of thousands of characters.
    t.comp.Configuracoes().Geral().Salvar = false;
    t.NovaNota(90);
    ASSERT_TRUE(t.comp.Enviar(QStringLiteral("1"), false, true));
    // The first sending used an identifier of one character, so one less is the size of everything
    // else. Were the request 9001 bytes, semLote would be 9000 and the next identifier 503000
    // ones, giving 512000 in total.
    const qsizetype semLote = t.aut.Pedidos().last().dados.size() - 1;
    // the batch identifier is the caller's text, so it sets the size to the character
    const QString exato(512000 - semLote, u'1');
    ASSERT_TRUE(t.comp.Enviar(exato, false, true));
    EXPECT_EQ(t.aut.Pedidos().last().dados.size(), 512000);
    t.comp.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    // One character more makes 512001 bytes. Divided by 1024 that is still 500 in whole numbers,
    // hence a message that reports 500 as above 500.
    EXPECT_EQ(MensagemDoEnvioNFe([&] { t.comp.Enviar(exato + u'1', false, true); }),
              QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes"));
    // The two accepted sendings; the oversized one was stopped before leaving.
    EXPECT_EQ(t.aut.Pedidos().size(), 2);
}

TEST(NFeEnvio, LoteZipadoInflaNoLotePlanoEDigestDiferenteEhRecusado) {
    TAmbienteNFe t;
    t.ScriptAssincrono({104});
    QByteArray plano;
    // The zipped batch goes to an operation of its own. Its script keeps the inflated text in
    // plano, which the receipt script reads later, so the sending has to come before the query.
    t.aut.Roteiro("nfeAutorizacaoLoteZIP", [&](const TPedidoSoap& p) {
        plano = InflarGZip(QByteArray::fromBase64(p.dados));
        TRespostaSoap r;
        r.corpo = TAutoridadeFiscalTeste::Envelope(
            "NFeAutorizacao4",
            "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
            "</tpAmb><verAplic>SP</verAplic><cStat>103</cStat><xMotivo>Lote recebido</xMotivo>"
            "<cUF>35</cUF><infRec><nRec>351000000000123</nRec><tMed>1</tMed></infRec>"
            "</retEnviNFe>");
        return r;
    });
    // the receipt answers with the digest in other letter case: refused as it is written
    t.aut.Roteiro("nfeRetAutorizacaoLote", [&](const TPedidoSoap&) {
        TRespostaSoap r;
        // Base64 distinguishes letter case, so the lower-case text stands for other bytes and a
        // comparison that ignores case would wrongly accept it.
        r.corpo = RetornoRecibo(104, ProtocoloNFe(ChavesDoLote(plano).value(0),
                                                  DigestsDoLote(plano).value(0).toLower(), 100,
                                                  QStringLiteral("135260000000001")));
        return r;
    });
    NotaFiscal& n = t.NovaNota();
    const QString msg = MensagemDoEnvioNFe([&] { t.comp.Enviar(14, false, false, true); });
    EXPECT_EQ(msg, QStringLiteral("DigestValue do documento ") + n.NumID() + QStringLiteral(" não confere."));
    const TPedidoSoap pedido = t.aut.Pedidos("nfeAutorizacaoLoteZIP").value(0);
    EXPECT_TRUE(pedido.requisicao.corpo.contains("<nfeDadosMsgZip xmlns="));
    ASSERT_TRUE(plano.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe"))
        << plano.left(100).constData();
    // The inflated batch is validated here because the environment registers no schema for the
    // zipped operation.
    EXPECT_TRUE(ValidoPL(plano, QStringLiteral("enviNFe_v4.00.xsd")));
    EXPECT_FALSE(n.Confirmada());
    // the same batch unzipped is the inflated text without its declaration
    MensagemDoEnvioNFe([&] { t.comp.Enviar(14, false); });
    EXPECT_EQ(plano, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                         t.aut.Pedidos("nfeAutorizacaoLote").value(0).dados);
}

} // namespace

// Replies without a usable result must raise an error and leave the note without status or
// protocol, whether the HTTP status is 200 or 502.
TEST(NFeEnvio, RespostaVaziaOuPaginaDeErroNaoDaoNotaProcessada) {
    const TRespostaSoap respostas[] = {
        {200, {}},
        {502, "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>"},
        {200, "<html><body>manutenção</body></html>"},
    };
    for (const TRespostaSoap& resposta : respostas) {
        TAmbienteNFe t(moNFCe);
        // The reply is captured by value, so the script owns its copy.
        t.aut.Roteiro("nfeAutorizacaoLote", [resposta](const TPedidoSoap&) { return resposta; });
        NotaFiscal& n = t.NovaNota(90);
        EXPECT_THROW(t.comp.Enviar(QStringLiteral("1"), false, true), qelt::Exception) << resposta.status;
        EXPECT_EQ(n.cStat(), 0);
        EXPECT_TRUE(n.NFe().procNFe.nProt.isEmpty());
        EXPECT_FALSE(n.Confirmada());
        EXPECT_FALSE(n.XMLOriginal().contains(QStringLiteral("nfeProc")));
        // Holds whether or not the file exists, as the marker for a missing file does not contain
        // the text either.
        EXPECT_FALSE(LerTexto(n.CalcularNomeArquivoCompleto()).contains(QStringLiteral("nfeProc")));
    }
}
