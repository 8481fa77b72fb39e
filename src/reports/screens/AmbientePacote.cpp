/*
 * Gathers what the accountant package needs to run: folder, computer, user, sender account,
 * certificate bundle, and two callables, one to decipher text and one to make a PDF.
 * AmbientePacote fills the structure in one call from the data module and Instalacao.ini, using
 * ContaReservaInstalacao for the account and handing out GerarPdfPacote as the PDF step.
 */
#include "reports/screens/AmbientePacote.h"

#include "dados/Crypt.h"
#include "dados/Dados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"

#include <QFileInfo>

namespace qelt::reports {

void GerarPdfPacote(const QString& modelo, const QString& pdf, const QMap<QString, data::TDataSet*>& datasets,
                    const QMap<QString, QVariant>& variaveis) {
    report::TRelatorio rel;
    if (!rel.LoadFromFile(modelo)) throw core::EPacoteContador("Relatório não encontrado: " + modelo);
    // The map's pointers are dereferenced here, so none may be null. Data sets and variables must
    // be in place before PrepareReport builds the pages.
    for (auto it = datasets.begin(); it != datasets.end(); ++it)
        rel.RegistrarDataSet(it.key(), *it.value());
    for (auto it = variaveis.begin(); it != variaveis.end(); ++it)
        rel.Variavel(it.key(), it.value());
    rel.PrepareReport();
    rel.ExportarPDF(pdf);
}

core::TContaSmtp ContaReservaInstalacao(const core::TDados& dados, const QString& pastaPrograma) {
    const platform::TIniFile ini(pastaPrograma + "/Instalacao.ini");
    core::TContaSmtp c;
    c.Host = ini.ReadString("EMAIL_RESERVA", "HOST", QString()).trimmed();
    c.Porta = ini.ReadInteger("EMAIL_RESERVA", "PORTA", 465);
    c.Usuario = ini.ReadString("EMAIL_RESERVA", "USUARIO", QString()).trimmed();
    const QString senha = ini.ReadString("EMAIL_RESERVA", "SENHA", QString()).trimmed();
    // A blank password skips the cipher and leaves Senha at its default.
    if (!senha.isEmpty()) c.Senha = dados.Crypt("D", senha);
    return c;
}

core::TAmbientePacote AmbientePacote(const core::TDados& dados) {
    core::TAmbientePacote a;
    a.PastaPrograma = os::ProgramFolder();
    a.NomeComputador = dados.Getcomputer();
    a.Login = dados.vUsuario;
    // The key and start value are captured as copies, so the callable holds no reference to dados.
    a.Decifra = [chave = dados.Instalacao.ChaveCrypt, inicio = dados.Instalacao.InicioCrypt](
                    const QString& texto) { return core::Crypt("D", texto, chave, inicio); };
    try {
        a.ContaReserva = ContaReservaInstalacao(dados, a.PastaPrograma);
    } catch (const std::exception&) {
        a.ContaReserva = {}; // an unreadable fallback leaves only the company's account
    }
    // a relay of the installation's own authority; the system's store otherwise
    const QString ca = platform::TIniFile(a.PastaPrograma + "/Instalacao.ini")
                           .ReadString("EMAIL_RESERVA", "CA_BUNDLE", QString());
    // A relative path counts from the program folder: "ca.pem" becomes PastaPrograma + "/ca.pem",
    // while an absolute one is kept.
    if (!ca.trimmed().isEmpty())
        a.CABundle =
            QFileInfo(ca.trimmed()).isRelative() ? a.PastaPrograma + "/" + ca.trimmed() : ca.trimmed();
    a.GerarPdf = GerarPdfPacote; // paints on a PDF writer, which any thread may do
    return a;
}

} // namespace qelt::reports
