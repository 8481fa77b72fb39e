// The note's INI and TXT forms.
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/os/GravacaoArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::fiscal::nfe {

// Converts notes between the model and their INI and TXT forms. Reading an INI fills the model and
// regenerates the XML, while the TXT comes out of the same writer run that produces the XML. For
// the list, an INI adds one note, INI export takes only the first, and the TXT of all notes is
// joined in one file.
bool NotaFiscal::LerArqIni(const QString& AIniString) {
    const TConfiguracoesNFe& c = Configuracoes();
    iniReader_->VersaoDF = c.Geral().VersaoDF();
    iniReader_->Ambiente = c.WebServices().Ambiente;
    iniReader_->tpEmis = c.Geral().FormaEmissaoCodigo();
    iniReader_->LerIni(AIniString);
    GerarXML();
    return true;
}

QString NotaFiscal::GerarNFeIni() {
    return iniWriter_->GravarIni();
}

QString NotaFiscal::GerarTXT() {
    GerarComOpcoes(true);
    return writer_->Gerador.ArquivoFormatoTXT;
}

bool NotaFiscal::GravarTXT(const QString& NomeArquivo, const QString& PathArquivo) {
    // Set before the TXT run, so that a run which changes the ID can rename it.
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    const QString txt = GerarTXT();
    const QFileInfo info(NomeArq);
    // Only the last suffix is replaced: 123-nfe.xml gives 123-nfe.txt.
    const QString nome = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".txt");
    os::GravarArquivo(nome, br::CodificarWindows1252(txt), os::TGravacaoArquivo::CriaPasta);
    return true;
}

bool TNotasFiscais::LoadFromIni(const QString& AIniString) {
    NotaFiscal& nota = Add();
    try {
        nota.LerArqIni(AIniString);
    } catch (...) {
        // A note that didn't read whole is not kept half-read in the list.
        notas_.pop_back();
        throw;
    }
    return Count() > 0;
}

QString TNotasFiscais::GerarIni() {
    return Count() == 0 ? QString() : Items(0).GerarNFeIni();
}

bool TNotasFiscais::GravarTXT(const QString& APathNomeArquivo) {
    QStringList linhas;
    for (int i = 0; i < Count(); ++i)
        linhas << Items(i).GerarTXT().split(QStringLiteral("\r\n"));
    // Blank lines go first, so a list without any text returns false and writes no file.
    linhas.removeAll(QString());
    if (linhas.isEmpty()) return false;
    // The header counts notes, not lines: two notes give "NOTA FISCAL|2".
    linhas.prepend(QStringLiteral("NOTA FISCAL|") + QString::number(Count()));
    QString caminho = APathNomeArquivo;
    if (caminho.isEmpty()) {
        caminho = VIZeNFe().Configuracoes().Arquivos().PathSalvar();
        if (!caminho.endsWith(u'/') && !caminho.endsWith(u'\\')) caminho += u'/';
        caminho += QStringLiteral("NFe.TXT");
    }
    os::GravarArquivo(caminho,
                      br::CodificarWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                      os::TGravacaoArquivo::CriaPasta);
    return true;
}

} // namespace qelt::fiscal::nfe
