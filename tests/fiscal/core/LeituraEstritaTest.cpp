// Texts of outside documents read strictly: a document that is not well formed, a date-time
// in another form than the layout's.
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlBemFormado.h"
#include "fiscal/core/xml/XmlNode.h"
#include "support/FusoDoProcesso.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <time.h>

using namespace qelt::fiscal;

namespace {

// The tests below take a null QString to mean well formed; otherwise the result is the complaint
// itself, with the line where reading stopped.
QString Erro(const QString& texto) {
    return ErroXmlBemFormado(texto);
}

} // namespace

TEST(XmlBemFormado, RefusesWhatTheTagScannerWouldReadAsAbsentNamingLineAndReason) {
    const QString base = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<NFe>\n<total>\n<ICMSTot>\n"
                         "<vNF>84.90</vNF>\n</ICMSTot>\n</total>\n<emit><xNome>A &amp; B</xNome></emit>\n"
                         "<obs><![CDATA[<b>]]></obs>\n</NFe>\n";
    EXPECT_TRUE(Erro(base).isNull()) << Erro(base).toStdString();
    EXPECT_NO_THROW(ExigirXmlBemFormadoBytes(base.toLatin1()));

    struct TCaso {
        QString texto;
        QString erro;
    } casos[] = {
        {QString(base).remove("</ICMSTot>\n"),
         "XML inválido (linha 6): a tag <ICMSTot> aberta na linha 4 é fechada por </total>"},
        {QString(base).replace("</xNome>", "</xNom>"),
         "XML inválido (linha 8): a tag <xNome> aberta na linha 8 é fechada por </xNom>"},
        {base.left(base.indexOf("</total>")),
         "XML inválido (linha 7): o arquivo termina antes de fechar a tag <total> aberta na linha 3"},
        {QString(base).replace("A &amp; B", "A & B"),
         "XML inválido (linha 8): falta um nome de tag, atributo ou entidade (um '&' no texto deve ser "
         "escrito &amp;)"},
        {QString(base).replace("&amp;", "&nbsp;"),
         "XML inválido (linha 8): a entidade &nbsp; não existe (um '&' no texto deve ser escrito &amp;)"},
        {QString(base).replace("<NFe>", "<!DOCTYPE NFe [<!ENTITY x \"84.90\">]>\n<NFe>"),
         "XML inválido (linha 2): DTD não é aceita"},
        {QString(base).replace("<NFe>", "<!DOCTYPE NFe SYSTEM \"http://127.0.0.1:9/nfe.dtd\">\n<NFe>"),
         "XML inválido (linha 2): DTD não é aceita"},
        {base + "<NFe/>", "XML inválido (linha 11): há conteúdo depois do fim do documento"},
        {"", "XML inválido (linha 1): o arquivo está vazio"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Compared as a prefix, so a message may go on after the expected words.
        EXPECT_TRUE(Erro(c.texto).startsWith(c.erro)) << Erro(c.texto).toStdString();
    }
    // With a source name given, the same complaint comes as an exception prefixed by that name,
    // which lets a user with many notes find the bad one.
    try {
        ExigirXmlBemFormado(casos[0].texto, "/notas/a-nfe.xml");
        ADD_FAILURE() << "no refusal";
    } catch (const EVizeXmlException& e) {
        EXPECT_TRUE(e.Message().startsWith("Arquivo /notas/a-nfe.xml: XML inválido (linha 6): ")) << e.what();
    }
}

TEST(XmlBemFormado, BytesAreReadByTheirDeclaration) {
    // 0xC9 is "É" in ISO-8859-1 and no UTF-8 at all
    EXPECT_NO_THROW(ExigirXmlBemFormadoBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC9</a>"));
    // In UTF-8 the byte 0xC9 must be followed by a continuation byte, and here a tag follows it.
    EXPECT_THROW(ExigirXmlBemFormadoBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC9</a>"),
                 EVizeXmlException);
}

// The layout's date-time is kept at the offset written whatever the machine's zone; any other form
// is refused naming the tag, never read in the machine's zone.
TEST(LerDataHoraEstrita, KeepsTheWrittenOffsetOnAnyMachineAndRefusesEveryOtherForm) {
    // Two zones with different offsets: a reading that leaned on the machine's zone could not give
    // the same instants in both passes.
    for (const char* zona : {"UTC", "America/Sao_Paulo"}) {
        SCOPED_TRACE(zona);
        // Held to the end of the pass, so the readings and the comparisons below run under the
        // same zone.
        const qelt::test::FusoDoProcesso z(zona);
        // Text, offset expected back and instant in UTC. 10:30 at -05:00 is 15:30 UTC, and at
        // +01:00 it is 09:30. Z and +00:00 are one instant yet must come back as they were
        // written, and the fraction .250 is dropped.
        struct TAceito {
            const char* texto;
            const char* fuso;
            QDateTime utc;
        } aceitos[] = {
            {"2025-03-14T10:30:00-05:00", "-05:00",
             QDateTime(QDate(2025, 3, 14), QTime(15, 30), QTimeZone::utc())},
            {"2025-03-14T10:30:00+01:00", "+01:00",
             QDateTime(QDate(2025, 3, 14), QTime(9, 30), QTimeZone::utc())},
            {"2025-03-14T10:30:00Z", "Z", QDateTime(QDate(2025, 3, 14), QTime(10, 30), QTimeZone::utc())},
            {"2025-03-14T10:30:00+00:00", "+00:00",
             QDateTime(QDate(2025, 3, 14), QTime(10, 30), QTimeZone::utc())},
            {"2025-03-14T10:30:00.250-03:00", "-03:00",
             QDateTime(QDate(2025, 3, 14), QTime(13, 30), QTimeZone::utc())},
        };
        for (const TAceito& a : aceitos) {
            SCOPED_TRACE(a.texto);
            const QDateTime d = LerDataHoraEstrita(a.texto, "dhEmi");
            // Instant, wall time and stored offset are checked apart, since a value converted to
            // another zone would still pass this first comparison.
            EXPECT_EQ(d.toUTC(), a.utc);
            EXPECT_EQ(d.time(), QTime(10, 30)) << "the wall time as written";
            EXPECT_EQ(FusoGuardado(d), a.fuso);
        }
        // without an offset the time is the machine's, as a note made here
        EXPECT_EQ(LerDataHoraEstrita("2025-03-14T10:30:00", "dhEmi").timeSpec(), Qt::LocalTime);
        // Empty text gives an invalid date and no exception, so a caller must test isValid before
        // using the result.
        EXPECT_FALSE(LerDataHoraEstrita("", "dhEmi").isValid());

        // Near misses of the accepted form: an offset without its colon or minutes, text left
        // over, a space for the T, no seconds, 30 February, hour 24, an offset of 15 hours or with
        // 60 minutes, and an offset alone.
        for (const char* recusado :
             {"2025-03-14T10:30:00-0300", "2025-03-14T10:30:00+0100", "2025-03-14T10:30:00-03",
              "2025-03-14T10:30:00 -03:00", "2025-03-14T10:30:00-03:00junk", "2025-03-14 10:30:00-03:00",
              "2025-03-14T10:30-03:00", "14/03/2025 10:30:00", "2025-02-30T10:30:00-03:00",
              "2025-03-14T24:00:00Z", "2025-03-14T10:30:00+15:00", "2025-03-14T10:30:00-03:60", "+00:00"}) {
            SCOPED_TRACE(recusado);
            try {
                LerDataHoraEstrita(recusado, "dhEmi");
                ADD_FAILURE() << "accepted";
            } catch (const qelt::Exception& e) {
                // The tag name in the message is the second argument of the call, passed for that
                // purpose.
                EXPECT_TRUE(e.Message().startsWith("Tag <dhEmi> com data e hora inválida")) << e.what();
            }
        }
    }
}
