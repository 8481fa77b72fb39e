// Every loader that reads an outside XML file whole refuses one over the limit before reading
// it, naming the file and its size.
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "monitor/Processa.h"
#include "monitor/UploadXML.h"
#include "platform/Exception.h"
#include "transport/DocumentosTransporte.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt;

TEST(XmlGrandeDemais, CadaLeitorRecusaNomeandoArquivoETamanho) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString grande = pasta.filePath(QStringLiteral("grande.xml"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc>");
        ASSERT_TRUE(f.resize(fiscal::kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    // Each loader's refusal as its caller sees it: raised, or the listed document's error.
    const struct {
        const char* leitor;
        std::function<QString()> le;
    } casos[] = {
        {"TConhecimentos",
         [&] {
             fiscal::cte::TVizeCTe comp;
             comp.Conhecimentos().LoadFromFile(grande);
             return QString::number(comp.Conhecimentos().Count());
         }},
        {"LeDocumentoTransporte",
         [&] {
             return transport::LeDocumentoTransporte(grande, transport::TTipoTransporte::CTe, nullptr).Erro;
         }},
        {"TRetDistDFeInt",
         [&] { return QString::number(fiscal::TRetDistDFeInt("NFe").LerXMLFromFile(grande)); }},
        {"IsValidXml", [&] { return QString::number(monitor::IsValidXml(grande)); }},
        // never sent: the refusal comes before any connection to this closed port
        {"UploadXML",
         [&] { return QString::number(monitor::UploadXML("http://127.0.0.1:9/", "K", grande)); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leitor);
        QString dito;
        try {
            dito = c.le();
        } catch (const Exception& e) {
            dito = e.Message();
        }
        for (const QString& d :
             {grande, QString::number(fiscal::kLimiteArquivoXml + 1), QStringLiteral("64 MB")})
            EXPECT_TRUE(dito.contains(d)) << dito.toStdString();
    }
}
