// Broken notes refused on reading, naming what is wrong, with nothing of them kept; the
// offset of a note's times written back as it was read; a Latin-1 file read by its declaration.
#include "NotaTeste.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/ProcNFeW.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

QString NotaEscrita(bool processada = false) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    if (processada) {
        nota.procNFe.nProt = QStringLiteral("135260000000001");
        nota.procNFe.cStat = 100;
        nota.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 2));
    }
    TNFeW w(nota);
    return qelt::test::Gerar(w);
}

QString Trocar(QString xml, const QString& tag, const QString& valor) {
    const QRegularExpression re(QStringLiteral("<%1>[^<]*</%1>").arg(tag));
    EXPECT_TRUE(xml.contains(re)) << tag.toStdString();
    return xml.replace(re, QStringLiteral("<%1>%2</%1>").arg(tag, valor));
}

// The message of the refusal of a list load, and that the list kept nothing of it.
QString Recusa(const QString& xml) {
    TVizeNFe comp;
    TNotasFiscais& lista = comp.NotasFiscais();
    try {
        lista.LoadFromString(xml);
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(lista.Count(), 0) << e.Message().toStdString();
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

} // namespace

TEST(NFeLeituraRecusada, NumerosQueNaoSaoNumerosNomeiamATag) {
    const QString base = NotaEscrita();
    const struct {
        const char* tag;
        const char* valor;
    } casos[] = {
        {"vNF", "1.2.3"},      {"vNF", "12O.50"}, {"vNF", "NaN"},
        {"vNF", "inf"},        {"vNF", "1e20"},   {"vNF", "12345678901234567"},
        {"vNF", "-5.00"},      {"vProd", "1,50"}, {"nNF", "12a3"},
        {"nNF", "2147483648"}, {"nNF", "-0"},     {"cMun", "35 50308"},
    };
    for (const auto& c : casos) {
        const QString tag = QLatin1String(c.tag), valor = QLatin1String(c.valor);
        EXPECT_EQ(Recusa(Trocar(base, tag, valor)),
                  QStringLiteral("Tag <%1> com valor numérico inválido: \"%2\"").arg(tag, valor));
    }
    // what real notes hold still reads
    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(
        Trocar(Trocar(base, QStringLiteral("vNF"), QStringLiteral("0012.5")), QStringLiteral("cNF"),
               QStringLiteral("00000001"))));
    EXPECT_DOUBLE_EQ(comp.NotasFiscais()[0].NFe().Total.ICMSTot.vNF, 12.5);
}

TEST(NFeLeituraRecusada, SemIdeOuComProtocoloIncompleto) {
    QString semIde = NotaEscrita();
    semIde.remove(QRegularExpression(QStringLiteral("<ide>.*</ide>")));
    EXPECT_EQ(Recusa(semIde), QStringLiteral("Grupo <ide> não encontrado na NF-e"));
    // an empty ide would be written back with a bare offset for its emission time
    for (const char* vazio : {"<ide></ide>", "<ide> </ide>"}) {
        QString ideVazio = NotaEscrita();
        ideVazio.replace(QRegularExpression(QStringLiteral("<ide>.*</ide>")), QLatin1String(vazio));
        EXPECT_EQ(Recusa(ideVazio), QStringLiteral("Grupo <ide> vazio na NF-e")) << vazio;
    }

    const QString proc = NotaEscrita(true);
    ASSERT_TRUE(proc.contains(QStringLiteral("<nProt>")));
    const QString semProtocolo =
        QStringLiteral("NF-e processada sem protocolo completo (protNFe com cStat e nProt)");
    // a cut note is no longer well formed: refused before the tags are read
    for (const char* corte : {"<protNFe", "<nProt>", "<cStat>", "</infProt>"})
        EXPECT_TRUE(Recusa(proc.left(proc.indexOf(QLatin1String(corte)))).startsWith("XML inválido (linha "))
            << corte;
    EXPECT_EQ(Recusa(Trocar(proc, QStringLiteral("nProt"), {})), semProtocolo);
    EXPECT_EQ(Recusa(Trocar(proc, QStringLiteral("cStat"), {})), semProtocolo);
    // a list is taken whole: a good note before a broken one stays out too
    EXPECT_TRUE(Recusa(NotaEscrita() + proc.left(proc.indexOf(QLatin1String("<nProt>"))))
                    .startsWith("XML inválido (linha "));
}

TEST(NFeLeituraRecusada, InvolucroInteiroSemProtocoloLeANotaEDeixaOProtocolo) {
    const QString proc = NotaEscrita(true);
    const qsizetype ini = proc.indexOf(QLatin1String("<protNFe")),
                    fim = proc.indexOf(QLatin1String("</protNFe>"));
    ASSERT_TRUE(ini > 0 && fim > ini);
    const QString semProt = QString(proc).remove(ini, fim + 10 - ini);
    ASSERT_TRUE(semProt.contains(QLatin1String("</nfeProc>")));
    TNFe nota;
    nota.procNFe.nProt = QStringLiteral("135260000000009");
    nota.procNFe.cStat = 100;
    TNFeR r(nota);
    r.Leitor.Arquivo =
        QString(semProt).remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    ASSERT_NO_THROW(r.LerXml());
    EXPECT_EQ(nota.Ide.nNF, 123);
    EXPECT_EQ(nota.procNFe.nProt, QStringLiteral("135260000000009"));
    EXPECT_EQ(nota.procNFe.cStat, 100);
    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(semProt));
    EXPECT_TRUE(comp.NotasFiscais()[0].NFe().procNFe.nProt.isEmpty());
}

TEST(NFeLeituraRecusada, FusoLidoVoltaComoEstava) {
    const QString lida = Trocar(
        Trocar(NotaEscrita(true), QStringLiteral("dhEmi"), QStringLiteral("2026-03-01T10:00:00-02:00")),
        QStringLiteral("dhRecbto"), QStringLiteral("2026-03-01T23:30:00+01:00"));
    TNFe nota;
    TNFeR r(nota);
    r.Leitor.Arquivo = QString(lida).remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    r.LerXml();
    EXPECT_EQ(nota.Ide.dEmi.toUTC(), QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
    TNFeW w(nota);
    const QString escrita = qelt::test::Gerar(w);
    EXPECT_TRUE(escrita.contains(QStringLiteral("<dhEmi>2026-03-01T10:00:00-02:00</dhEmi>")))
        << escrita.toStdString();
    EXPECT_TRUE(escrita.contains(QStringLiteral("<dhRecbto>2026-03-01T23:30:00+01:00</dhRecbto>")));
    // a note made here, without a stored offset, takes the state's (SP)
    TNFe nova;
    qelt::test::PreencherNota(nova, 55);
    nova.Ide.dEmi = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    TNFeW w2(nova);
    EXPECT_TRUE(qelt::test::Gerar(w2).contains(QStringLiteral("<dhEmi>2026-03-01T10:00:00-03:00</dhEmi>")));
}

// Qt keeps a zero offset as plain UTC: the note still writes back the text it read.
TEST(NFeLeituraRecusada, FusoZeroLidoVoltaComoEstava) {
    for (const char* fuso : {"Z", "+00:00"}) {
        SCOPED_TRACE(fuso);
        const QString dhEmi = QStringLiteral("2026-03-01T13:00:00") + QLatin1String(fuso);
        const QString dhRecbto = QStringLiteral("2026-03-01T13:05:00") + QLatin1String(fuso);
        const QString lida = Trocar(Trocar(NotaEscrita(true), QStringLiteral("dhEmi"), dhEmi),
                                    QStringLiteral("dhRecbto"), dhRecbto);
        TNFe nota;
        TNFeR r(nota);
        r.Leitor.Arquivo =
            QString(lida).remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        r.LerXml();
        EXPECT_EQ(nota.Ide.dEmi.toUTC(), QDateTime(QDate(2026, 3, 1), QTime(13, 0), Qt::UTC));
        TNFeW w(nota);
        const QString escrita = qelt::test::Gerar(w);
        EXPECT_TRUE(escrita.contains(QStringLiteral("<dhEmi>%1</dhEmi>").arg(dhEmi)))
            << escrita.toStdString();
        EXPECT_TRUE(escrita.contains(QStringLiteral("<dhRecbto>%1</dhRecbto>").arg(dhRecbto)));
    }
}

TEST(NFeLeituraRecusada, ArquivoLatin1LidoPelaDeclaracao) {
    QString xml = Trocar(NotaEscrita(), QStringLiteral("xNome"), QStringLiteral("Açougue São João"));
    xml.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("latin1.xml"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + xml.toLatin1());
    f.close();
    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromFile(caminho));
    EXPECT_EQ(comp.NotasFiscais()[0].NFe().Emit.xNome, QStringLiteral("Açougue São João"));
}

// The lot the program sends (enviNFe) is checked whole and then read note by note; a lot that
// lost its end tag is refused with nothing kept.
namespace {

// A note of number nNF, without its declaration.
QString NotaNumero(int nNF) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    nota.Ide.nNF = nNF;
    TNFeW w(nota);
    QString xml = qelt::test::Gerar(w);
    if (xml.startsWith(QLatin1String("<?xml"))) xml = xml.mid(xml.indexOf(QLatin1String("?>")) + 2);
    return xml;
}

QString Lote(const QString& notas) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe "
                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
                          "<indSinc>0</indSinc>") +
           notas + QStringLiteral("</enviNFe>");
}

} // namespace

TEST(NFeLeituraRecusada, LoteEnviNFeLeTodasAsNotas) {
    const QString a = NotaNumero(123), b = NotaNumero(124);
    const QString lote = Lote(a + b);
    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(lote));
    ASSERT_EQ(comp.NotasFiscais().Count(), 2);
    EXPECT_EQ(comp.NotasFiscais()[0].NFe().Ide.nNF, 123);
    EXPECT_EQ(comp.NotasFiscais()[1].NFe().Ide.nNF, 124);
    EXPECT_TRUE(Recusa(QString(lote).remove(QStringLiteral("</enviNFe>"))).contains(u"XML inválido"));
}

// A lot is its notes: the same note twice, or a note inside another element, is refused and
// nothing of the lot kept.
TEST(NFeLeituraRecusada, LoteComNotaRepetidaOuForaDeNFe) {
    const QString a = NotaNumero(123), b = NotaNumero(124);
    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(a));
    const QString chave = comp.NotasFiscais()[0].NFe().infNFe.ID.mid(3);
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(Recusa(Lote(a + b + a)),
              QStringLiteral("Lote enviNFe com a NF-e de chave %1 duas vezes").arg(chave));
    const struct {
        const char* caso;
        QString lote;
    } foras[] = {
        {"embrulhada", Lote(a + QStringLiteral("<extra>") + b + QStringLiteral("</extra>"))},
        {"antes", Lote(QStringLiteral("<extra>x</extra>") + a + b)},
        {"entre", Lote(a + QStringLiteral("<extra>x</extra>") + b)},
        {"depois", Lote(a + b + QStringLiteral("<extra>x</extra>"))},
    };
    for (const auto& c : foras)
        EXPECT_TRUE(Recusa(c.lote).startsWith(QStringLiteral("Lote enviNFe com conteúdo fora de <NFe>")))
            << c.caso << ": " << Recusa(c.lote).toStdString();
}

// The reader alone refuses a note without its items, as every road that loads one does.
TEST(NFeLeituraRecusada, LeitorSozinhoRecusaNotaSemItens) {
    QString xml = NotaEscrita().remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    const qsizetype ini = xml.indexOf(QLatin1String("<det ")), fim = xml.lastIndexOf(QLatin1String("</det>"));
    ASSERT_TRUE(ini > 0 && fim > ini);
    xml.remove(ini, fim + 6 - ini);
    TNFe nota;
    TNFeR r(nota);
    r.Leitor.Arquivo = xml;
    try {
        r.LerXml();
        ADD_FAILURE() << "read without items";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("NF-e sem itens: grupo <det> não encontrado"));
    }
}

// A file from outside refused before it is read, naming the file and why: larger than an XML can
// be, or declared in an encoding this program cannot read.
TEST(NFeLeituraRecusada, ArquivoGrandeDemaisOuEmCodificacaoDesconhecidaDizPorQue) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("fornecedor.xml"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc>");
        ASSERT_TRUE(f.resize(kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    const QString ebcdic = pasta.filePath(QStringLiteral("ebcdic.xml"));
    {
        QFile f(ebcdic);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"X-EBCDIC-DESCONHECIDA\"?><nfeProc/>");
    }
    // EBCDIC: even its declaration is not in ASCII
    const QString ibm037 = pasta.filePath(QStringLiteral("ibm037.xml"));
    {
        QFile f(ibm037);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x4C\x6F\xA7\x94\x93\x40\xA5\x85\x99\xA2\x89\x96\x95\x7E\x7F\xF1\x4B\xF0\x7F\x40\x85\x95"
                "\x83\x96\x84\x89\x95\x87\x7E\x7F\xC9\xC2\xD4\xF0\xF3\xF7\x7F\x6F\x6E\x4C\x95\x86\x85\xD7"
                "\x99\x96\x83\x61\x6E");
    }
    const struct {
        QString caminho;
        QStringList diz;
    } casos[] = {{grande, {grande, QString::number(kLimiteArquivoXml + 1), QStringLiteral("64 MB")}},
                 {ebcdic, {ebcdic, QStringLiteral("X-EBCDIC-DESCONHECIDA")}},
                 {ibm037, {ibm037, QStringLiteral("IBM037")}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        TVizeNFe comp;
        try {
            comp.NotasFiscais().LoadFromFile(c.caminho);
            ADD_FAILURE() << "lido";
        } catch (const qelt::Exception& e) {
            for (const QString& d : c.diz)
                EXPECT_TRUE(e.Message().contains(d)) << e.Message().toStdString();
        }
        EXPECT_EQ(comp.NotasFiscais().Count(), 0);
    }
}

// The other loaders of outside XML take the same limit: a stream of notes, a note named to
// be wrapped with its protocol.
TEST(NFeLeituraRecusada, CarregadoresDeXmlDeForaTemOLimite) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("fornecedor.xml"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc>");
        ASSERT_TRUE(f.resize(kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TVizeNFe comp;
    try {
        comp.NotasFiscais().LoadFromStream(f);
        ADD_FAILURE() << "lido";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("64 MB"))) << e.Message().toStdString();
    }
    TProcNFe proc;
    proc.PathNFe = grande;
    proc.nProt = QStringLiteral("135260000000001");
    TProcNFeW w(proc);
    try {
        w.GerarXML();
        ADD_FAILURE() << "lido";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(grande) && e.Message().contains(QStringLiteral("64 MB")))
            << e.Message().toStdString();
    }
}

namespace {

// The note with the first element `tag` inside the first group `grupo` cut out.
QString SemCampo(const QString& xml, const QString& grupo, const QString& tag) {
    qsizetype ini = xml.indexOf(u'<' + grupo + u'>');
    if (ini < 0) ini = xml.indexOf(u'<' + grupo + u' ');
    const qsizetype fim = xml.indexOf(QStringLiteral("</%1>").arg(grupo), ini);
    EXPECT_TRUE(ini >= 0 && fim > ini) << grupo.toStdString();
    QString dentro = xml.mid(ini, fim - ini);
    const QRegularExpression re(QStringLiteral("<%1>[^<]*</%1>|<%1/>|<%1>.*?</%1>").arg(tag),
                                QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(dentro, 1);
    EXPECT_TRUE(m.hasMatch()) << grupo.toStdString() << " " << tag.toStdString();
    dentro.remove(m.capturedStart(), m.capturedLength());
    return xml.left(ini) + dentro + xml.mid(fim);
}

} // namespace

TEST(NFeLeituraRecusada, GrupoSemCampoObrigatorioNomeiaOCampo) {
    const QString base = NotaEscrita(true);
    // the 4.00 layout's required elements of each group (occurrence 1-1)
    const struct {
        const char* grupo;
        std::initializer_list<const char*> tags;
    } grupos[] = {
        {"ICMSTot",
         {"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete",
          "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vNF"}},
        {"prod",
         {"cProd", "cEAN", "xProd", "NCM", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "cEANTrib", "uTrib",
          "qTrib", "vUnTrib", "indTot"}},
        {"emit", {"CNPJ", "xNome", "enderEmit", "IE", "CRT"}},
        {"enderEmit", {"xLgr", "nro", "xBairro", "cMun", "xMun", "UF"}},
        {"total", {"ICMSTot"}},
        {"det", {"prod"}},
    };
    for (const auto& g : grupos)
        for (const char* t : g.tags) {
            const QString grupo = QLatin1String(g.grupo), tag = QLatin1String(t);
            // a cut CNPJ leaves the issuer without either of its documents
            const QString nomeado = tag == u"CNPJ" ? QStringLiteral("CPF") : tag;
            EXPECT_TRUE(
                Recusa(SemCampo(base, grupo, tag))
                    .startsWith(
                        QStringLiteral("Grupo <%1> sem o campo obrigatório <%2>").arg(grupo, nomeado)))
                << g.grupo << " " << t << ": " << Recusa(SemCampo(base, grupo, tag)).toStdString();
        }
    // an empty totals group and a total without its value are no note of 0
    QString vazio = base;
    vazio.replace(QRegularExpression(QStringLiteral("<total>.*</total>")), QStringLiteral("<total></total>"));
    EXPECT_TRUE(Recusa(vazio).startsWith(QStringLiteral("Grupo <total> sem o campo obrigatório <ICMSTot>")));
    // optional fields cut still read (the issuer's CEP is written always, yet optional)
    for (const auto& [grupo, tag] : {std::pair{"emit", "xFant"}, {"enderEmit", "CEP"}}) {
        TVizeNFe comp;
        EXPECT_TRUE(
            comp.NotasFiscais().LoadFromString(SemCampo(base, QLatin1String(grupo), QLatin1String(tag))))
            << tag;
    }
}

// A list past the layout's most occurrences is refused when its first item too many is met:
// 8.000 obsCont (the layout allows 10) do not freeze the reading.
TEST(NFeLeituraRecusada, ListaAlemDoMaximoDoLeiaute) {
    const QString base = NotaEscrita(true);
    const auto comObservacoes = [&base](int n) {
        QString obs;
        for (int i = 0; i < n; ++i)
            obs += QStringLiteral("<obsCont xCampo=\"c%1\"><xTexto>texto %1</xTexto></obsCont>").arg(i);
        QString xml = base;
        const qsizetype fim = xml.indexOf(QStringLiteral("</infAdic>"));
        EXPECT_GT(fim, 0);
        return xml.insert(fim, obs);
    };
    EXPECT_EQ(Recusa(comObservacoes(8000)),
              QStringLiteral("Grupo <obsCont> com mais de 10 ocorrências na NF-e (o máximo do leiaute)"));
    EXPECT_EQ(Recusa(comObservacoes(11)),
              QStringLiteral("Grupo <obsCont> com mais de 10 ocorrências na NF-e (o máximo do leiaute)"));
    // items: 990 at most
    QString itens = base;
    const qsizetype ini = itens.indexOf(QLatin1String("<det ")),
                    fim = itens.lastIndexOf(QLatin1String("</det>"));
    ASSERT_TRUE(ini > 0 && fim > ini);
    const QString um = itens.mid(ini, itens.indexOf(QLatin1String("</det>"), ini) + 6 - ini);
    QString muitos;
    for (int i = 1; i <= 991; ++i)
        muitos += QString(um).replace(QRegularExpression(QStringLiteral("nItem=\"\\d+\"")),
                                      QStringLiteral("nItem=\"%1\"").arg(i));
    itens.replace(ini, fim + 6 - ini, muitos);
    EXPECT_EQ(Recusa(itens),
              QStringLiteral("Grupo <det> com mais de 990 ocorrências na NF-e (o máximo do leiaute)"));

    TVizeNFe comp;
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(comObservacoes(10)));
    const auto& lidas = comp.NotasFiscais()[0].NFe().InfAdic.obsCont;
    ASSERT_EQ(lidas.Count(), 10);
    EXPECT_EQ(lidas[9].xCampo, QStringLiteral("c9"));
    EXPECT_EQ(lidas[9].xTexto, QStringLiteral("texto 9"));
}
