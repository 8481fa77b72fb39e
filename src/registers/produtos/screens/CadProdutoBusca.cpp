// "Buscar Online" of the product register: the lookup by bar code fills the description,
// NCM, CEST and picture; every outcome goes to the lookup's log, never to a box.
#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "dados/Dados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "registers/produtos/BuscaGTIN.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPlainTextEdit>

namespace qelt::registers {

Q_LOGGING_CATEGORY(lcBuscaGTIN, "qelt.produtos.gtin")

using core::Dados;

TConfigBuscaGTIN TFrmCadProduto::ConfigBuscaGTIN() {
    TConfigBuscaGTIN c;
    const platform::TIniFile ini(os::ProgramFolder() + QStringLiteral("/Instalacao.ini"));
    c.UrlProdutos =
        ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("URL_PRODUTOS"), QString()).trimmed();
    c.UrlImagens = ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("URL_IMAGENS"), QString()).trimmed();
    c.UrlDataLoad =
        ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("URL_DATALOAD"), QString()).trimmed();
    c.TimeOut = ini.ReadInteger(QStringLiteral("GTIN"), QStringLiteral("TIMEOUT"), 15000);
    // the tokens are stored enciphered, separated by ";"
    for (const QString& t :
         ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("TOKENS"), QString()).split(';'))
        if (!t.trimmed().isEmpty()) c.Tokens << Dados->Crypt(QStringLiteral("D"), t.trimmed());
    const QString ca =
        ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("CA_BUNDLE"), QString()).trimmed();
    if (!ca.isEmpty()) c.CABundle = QFileInfo(ca).isRelative() ? os::ProgramFolder() + '/' + ca : ca;
    c.PastaPrograma = os::ProgramFolder();
    c.NomePrograma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return c;
}

void TFrmCadProduto::BuscarOnline() {
    const QString codigo = edtCodBarras->text();
    if (codigo.trimmed().isEmpty()) return;
    TBuscaGTIN busca(ConfigBuscaGTIN());
    busca.CarregaFoto = [](const QString& arquivo, QString& erro) {
        QImage imagem;
        if (imagem.load(arquivo)) return true;
        erro = QStringLiteral("Imagem inválida: ") + QFileInfo(arquivo).fileName();
        return false;
    };
    const TResultadoGTIN r = busca.Busca(codigo);
    memoLog->setPlainText(busca.Log().join('\n'));
    for (const QString& linha : busca.Log())
        qCInfo(lcBuscaGTIN).noquote() << linha;
    if (!r.Encontrado) {
        // nothing found: the row keeps what was typed
        RecarregaCampos();
        return;
    }
    emEdicao();
    qryProdutos.FieldByName("DESCRICAO").SetAsString(r.Descricao);
    qryProdutos.FieldByName("NCM").SetAsString(r.NCM);
    if (r.SegundoServico || !r.CEST.isEmpty()) qryProdutos.FieldByName("CEST").SetAsString(r.CEST);
    qryProdutos.FieldByName("UNIDADE").SetAsString(QStringLiteral("UN"));
    if (r.SegundoServico) {
        const QVariant grupo = servico_->GrupoDiversos();
        if (grupo.isValid()) qryProdutos.FieldByName("GRUPO").SetValue(grupo);
    }
    if (!r.SegundoServico) qryProdutos.FieldByName("FOTO").Clear();
    if (!r.Foto.isEmpty()) {
        try {
            CarregaFoto(r.Foto);
            // the first service's picture is stored with the row, as the register's post allows
            if (!r.SegundoServico) qryProdutos.Post();
        } catch (const std::exception&) {
            // a picture that cannot be loaded or a refused post leaves the row in edit mode
            emEdicao();
        }
    }
    RecarregaCampos();
    mostraFoto();
    edtDescricao->setFocus();
}

} // namespace qelt::registers
