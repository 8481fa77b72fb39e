#pragma once
#include "../BlocoTeste.h"
#include "platform/os/Relogio.h"
#include "sped/RegistroList.h"
#include "sped/contribuicoes/SpedPisCofins.h"
#include "support/Paths.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// One EFD Contribuições file of a month, written in a temporary folder by the component
// set up as the generation screen sets it, with its check messages collected, a clock
// standing after the period and a company in register 0000 that passes the checks.
struct ArquivoEPC {
    QTemporaryDir dir;
    qelt::sped::contribuicoes::TVizeSPEDPisCofins s;
    QStringList erros;
    qelt::os::TRelogioManual relogio{QDateTime(QDate(2026, 1, 10), QTime(12, 0))};

    explicit ArquivoEPC(QDate ini) {
        s.SetPath(dir.path());
        s.SetArquivo(QStringLiteral("SPC.txt"));
        s.SetRelogio(relogio);
        s.SetOnError([this](const QString& m) { erros << m; });
        Periodo(ini);
        qelt::sped::contribuicoes::TRegistro0000* r = s.Bloco_0()->Registro0000New();
        r->CNPJ = QStringLiteral("11222333000181");
        r->UF = QStringLiteral("SP");
        r->COD_MUN = 3550308;
    }
    void Periodo(QDate ini) {
        s.SetDT_INI(ini);
        s.SetDT_FIN(ini.addMonths(1).addDays(-1));
    }
    QString Nome() const { return dir.path() + QStringLiteral("/SPC.txt"); }
    QByteArray Bytes() const { return qelt::test::ReadFile(Nome()); }
    QByteArray Grava() {
        s.SaveFileTXT();
        return Bytes();
    }
    // The file's lines without CR LF, decoded.
    QStringList Linhas() const {
        QStringList l = QString::fromLatin1(Bytes()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    QStringList De(const QString& reg) const {
        QStringList out;
        for (const QString& l : Linhas())
            if (l.startsWith(u'|' + reg + u'|')) out << l;
        return out;
    }
    // The 9900 lines as "REG=count".
    QStringList Contagens() const {
        QStringList out;
        for (const QString& l : De(QStringLiteral("9900")))
            out << l.section(u'|', 2, 2) + u'=' + l.section(u'|', 3, 3);
        return out;
    }
    QStringList Arquivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

// The lines of one block in a file, with its 9900 entries.
inline QStringList LinhasDoBloco(const QByteArray& arquivo, QChar bloco) {
    QStringList out;
    for (const QString& l : QString::fromLatin1(arquivo).split(QStringLiteral("\r\n")))
        if (l.startsWith(u'|' + QString(bloco)) || l.startsWith(QStringLiteral("|9900|") + bloco)) out << l;
    return out;
}
