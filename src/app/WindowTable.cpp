// The one table from list-bar item keys to the windows they open. Each
// subsystem registers its windows here.
